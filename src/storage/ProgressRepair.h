#pragma once

#include "storage/orm/Connection.h"

#include <QString>

#include <map>
#include <set>

/// Mends a progress file that lacks tables or columns, or of which some pages cannot be read, so that the learner
/// starts with all that the file still holds.
namespace ProgressRepair {

/// The tables whose rows were not all kept, by name.
using Losses = std::set<QString>;
/// Of each table, the columns that were made anew.
using LostColumns = std::map<QString, std::set<QString>>;

/// Gives each table that lacks a column of its record that column with its default, adds it to `columns`, and yields
/// the tables' names. A column of another name in the missing one's place is taken to be it, renamed. Tables that the
/// file lacks are left alone.
Losses addMissingColumns(orm::Connection& conn, LostColumns& columns);
/// Gives the lost `columns` the values of the rows with the same key in the attached database `shipped`.
void fillLostColumns(orm::Connection& conn, const char* shipped, const LostColumns& columns);
/// Fills each of `tables` that is empty with the rows of `shipped`.
void fillFromShipped(orm::Connection& conn, orm::Connection& shipped, const Losses& tables);

/// Copies every row of `table` in the attached database `schema` that can be read into the table of that name in main,
/// by `columns` ("*" for all), stepping past damaged pages; yields whether every row was copied. Throws for any other
/// error than a damaged page, a full disk say.
bool copyReadableRows(orm::Connection& conn, const char* schema, const QString& table, const std::string& columns);
/// Writes a new file at `freshPath` with the tables and indexes of `damagedPath` and every row of it that can be read,
/// and yields the tables of which some rows could not be. Throws when not even the list of tables can be read.
Losses salvage(const QString& damagedPath, const QString& freshPath);

/// The key of the string that names, for the learner, what a table holds.
QString partOf(const QString& table);

} // namespace ProgressRepair
