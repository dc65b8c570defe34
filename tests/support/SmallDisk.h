#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <cstring>
#include <map>

/// The folder on which a child test mounts a small file system, and its size, as `mount` takes it ("2m").
inline constexpr auto smallDiskVariable = "TARVELO_SMALL_DISK";
inline constexpr auto smallDiskSizeVariable = "TARVELO_SMALL_DISK_SIZE";

/// Runs the child tests that `filter` names in a mount namespace of their own, where they may mount folders without
/// touching the machine's, also when the tests do not run as root, with the given environment variables set. A
/// failure of theirs fails the caller.
inline void runInAMountNamespace(const QString& filter, const std::map<QString, QString>& variables)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys()) {
        if (name.startsWith("GTEST_"))
            environment.remove(name);
    }
    for (const auto& [name, value] : variables)
        environment.insert(name, value);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments =
        getuid() == 0 ? QStringList{"--mount"} : QStringList{"--user", "--map-root-user", "--mount"};
    arguments << QCoreApplication::applicationFilePath() << "--gtest_filter=" + filter;
    child.start("unshare", arguments);
    const bool ended = child.waitForFinished(120'000);
    const QByteArray output = child.readAll();
    EXPECT_TRUE(ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
        << output.right(6000).toStdString();
}

/// Runs the child tests that `filter` names where they may mount a small file system of `size` on `folder`.
inline void runOnASmallDisk(const QString& folder, const QString& size, const QString& filter)
{
    runInAMountNamespace(filter, {{smallDiskVariable, folder}, {smallDiskSizeVariable, size}});
}

/// In the child: mounts the small file system that the parent asked for, and gives its folder.
inline QByteArray mountSmallDisk()
{
    const QByteArray folder = qgetenv(smallDiskVariable);
    const std::string options = "size=" + qgetenv(smallDiskSizeVariable).toStdString();
    EXPECT_EQ(mount("tmpfs", folder.constData(), "tmpfs", 0, options.c_str()), 0) << std::strerror(errno);
    return folder;
}
