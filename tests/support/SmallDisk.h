#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <cstring>

/// The folder on which a child test mounts a small file system, and its size, as `mount` takes it ("2m").
inline constexpr auto smallDiskVariable = "TARVELO_SMALL_DISK";
inline constexpr auto smallDiskSizeVariable = "TARVELO_SMALL_DISK_SIZE";

/// Runs the child tests that `filter` names in a mount namespace of their own, where they may mount a small folder
/// without touching the machine's, also when the tests do not run as root. A failure of theirs fails the caller.
inline void runOnASmallDisk(const QString& folder, const QString& size, const QString& filter)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys()) {
        if (name.startsWith("GTEST_"))
            environment.remove(name);
    }
    environment.insert(smallDiskVariable, folder);
    environment.insert(smallDiskSizeVariable, size);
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

/// In the child: mounts the small file system that the parent asked for, and gives its folder.
inline QByteArray mountSmallDisk()
{
    const QByteArray folder = qgetenv(smallDiskVariable);
    const std::string options = "size=" + qgetenv(smallDiskSizeVariable).toStdString();
    EXPECT_EQ(mount("tmpfs", folder.constData(), "tmpfs", 0, options.c_str()), 0) << std::strerror(errno);
    return folder;
}
