/*
 * Checks that a lock on a path has one holder at a time, among objects of one process and between
 * processes, and that it comes free through unlock() or the holder's death. A QLockFile on the
 * same path must exclude it as well.
 */
#include "platform/instance_lock.h"

#include <QLockFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

TEST(InstanceLock, OneHolderAtATimeUntilItLetsGo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("program.lock");
    platform::InstanceLock first;
    platform::InstanceLock second;
    ASSERT_TRUE(first.tryLock(path));
    EXPECT_FALSE(second.tryLock(path));
    EXPECT_FALSE(second.isLocked());
    first.unlock();
    EXPECT_TRUE(second.tryLock(path));
    {
        platform::InstanceLock scoped;
        EXPECT_FALSE(scoped.tryLock(path));
    }
    // The lock does not make missing folders; it fails.
    EXPECT_FALSE(first.tryLock(dir.filePath("no folder/program.lock")));
}

TEST(InstanceLock, AHolderThatEndsWithoutLettingGoFreesTheLock)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("program.lock");
    // The child reports through this pipe once it has tried the lock, so the parent never tries
    // first.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        platform::InstanceLock held;
        const char taken = held.tryLock(path) ? 'y' : 'n';
        (void)!write(ready[1], &taken, 1);
        pause();   // killed while holding it
        _exit(0);
    }
    char taken = 0;
    ASSERT_EQ(read(ready[0], &taken, 1), 1);
    ASSERT_EQ(taken, 'y');
    platform::InstanceLock mine;
    EXPECT_FALSE(mine.tryLock(path));
    kill(child, SIGKILL);
    // kill() only sends the signal; without this wait the child could still hold the lock at the
    // next attempt.
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(mine.tryLock(path));
    close(ready[0]);
    close(ready[1]);
}

TEST(InstanceLock, ExcludesALockFileOfQtOnTheSamePath)
{
    // An older build of the program held its instance with QLockFile.
    QTemporaryDir dir;
    const QString path = dir.filePath("program.lock");
    QLockFile older(path);
    ASSERT_TRUE(older.tryLock(0));
    platform::InstanceLock mine;
    EXPECT_FALSE(mine.tryLock(path));
    older.unlock();
    EXPECT_TRUE(mine.tryLock(path));
}
