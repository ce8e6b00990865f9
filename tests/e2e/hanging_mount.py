#!/usr/bin/env python3
"""Runs a command with a folder on which file access hangs, as on a network
mount whose server has gone away.

    hanging_mount.py MODE FOLDER LOG COMMAND...

FOLDER becomes, for COMMAND alone (a mount namespace of its own), a file
system that holds one regular file, alarm.wav. With MODE "lookup" looking the
file up never gets an answer; with "open" it is found (a regular file of
100 kB) but opening it never gets one. Each request that is left unanswered
is written to LOG ("lookup alarm.wav", "open"). The command is exec'd in this
process, so its PID is this one's; the file system's server is a child that
ends with it, and writes its PID to LOG.pid: a command stuck in a request
cannot end, not even by SIGKILL, until the server has gone. Needs the rights
to mount (root); exits 77 without them.
"""
import ctypes
import os
import signal
import struct
import sys

CLONE_NEWNS = 0x00020000
MS_NOSUID, MS_NODEV, MS_REC, MS_PRIVATE = 2, 4, 0x4000, 1 << 18
PR_SET_PDEATHSIG = 1

LOOKUP, FORGET, GETATTR, OPEN, RELEASE, INIT = 1, 2, 3, 14, 18, 26
OPENDIR, RELEASEDIR, INTERRUPT, DESTROY, BATCH_FORGET = 27, 29, 36, 38, 42
ENOENT, ENOSYS = 2, 38
ROOT, WAVE = 1, 2
NAME = b"alarm.wav"

IN_HEADER = struct.Struct("<IIQQIIIHH")  # len opcode unique nodeid uid gid pid extlen pad
OUT_HEADER = struct.Struct("<IiQ")


def attr(node):
    # ino size blocks atime mtime ctime (ns x3) mode nlink uid gid rdev blksize flags
    if node == ROOT:
        mode, size, nlink = 0o040755, 0, 2
    else:
        mode, size, nlink = 0o100644, 100000, 1
    return struct.pack("<QQQQQQIIIIIIIIII", node, size, (size + 511) // 512, 0, 0, 0,
                       0, 0, 0, mode, nlink, os.getuid(), os.getgid(), 0, 4096, 0)


def reply(fd, unique, payload=b"", error=0):
    os.write(fd, OUT_HEADER.pack(OUT_HEADER.size + len(payload), -error, unique) + payload)


def serve(fd, mode, log):
    def note(text):
        with open(log, "a") as f:
            f.write(text + "\n")

    while True:
        try:
            data = os.read(fd, 1 << 17)
        except OSError:
            return  # unmounted, or the connection was aborted
        _, opcode, unique, node, *_ = IN_HEADER.unpack_from(data)
        body = data[IN_HEADER.size:]
        if opcode == INIT:
            major, minor = struct.unpack_from("<II", body)
            # major minor readahead flags max_background congestion max_write
            # time_gran max_pages map_alignment flags2 unused[7]
            reply(fd, unique, struct.pack("<IIIIHHIIHHI28x", 7, min(minor, 31), 0, 0,
                                          16, 12, 4096, 1, 1, 0, 0))
        elif opcode == LOOKUP:
            name = body.split(b"\0", 1)[0]
            if node != ROOT or name != NAME:
                reply(fd, unique, error=ENOENT)
            elif mode == "lookup":
                note("lookup " + name.decode())
            else:
                # nodeid generation entry_valid attr_valid (ns x2), then the attributes
                reply(fd, unique, struct.pack("<QQQQII", WAVE, 0, 0, 0, 0, 0) + attr(WAVE))
        elif opcode == GETATTR:
            reply(fd, unique, struct.pack("<QII", 0, 0, 0) + attr(node))
        elif opcode == OPEN and node == WAVE:
            note("open")
        elif opcode in (FORGET, BATCH_FORGET, INTERRUPT):
            pass  # no answer is due; an interrupted request stays unanswered
        elif opcode in (OPENDIR, RELEASEDIR, RELEASE, DESTROY):
            reply(fd, unique, error=ENOSYS if opcode == OPENDIR else 0)
        else:
            reply(fd, unique, error=ENOSYS)


def main():
    if len(sys.argv) < 5 or sys.argv[1] not in ("lookup", "open"):
        print(__doc__, file=sys.stderr)
        return 2
    mode, folder, log, command = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    libc = ctypes.CDLL(None, use_errno=True)
    libc.mount.argtypes = [ctypes.c_char_p] * 3 + [ctypes.c_ulong, ctypes.c_char_p]
    try:
        fd = os.open("/dev/fuse", os.O_RDWR)
    except OSError as e:
        print(f"hanging_mount: /dev/fuse: {e.strerror}", file=sys.stderr)
        return 77
    if libc.unshare(CLONE_NEWNS) != 0 or \
            libc.mount(None, b"/", None, MS_REC | MS_PRIVATE, None) != 0:
        print("hanging_mount: no mount namespace of its own", file=sys.stderr)
        return 77
    options = f"fd={fd},rootmode=40000,user_id={os.getuid()},group_id={os.getgid()}"
    if libc.mount(b"polyhora-hung", os.fsencode(folder), b"fuse", MS_NOSUID | MS_NODEV,
                  options.encode()) != 0:
        print(f"hanging_mount: mount: {os.strerror(ctypes.get_errno())}", file=sys.stderr)
        return 77
    if os.fork() == 0:
        libc.prctl(PR_SET_PDEATHSIG, signal.SIGKILL)
        with open(log + ".pid", "w") as f:
            f.write(f"{os.getpid()}\n")
        serve(fd, mode, log)
        os._exit(0)
    os.close(fd)
    os.execvp(command[0], command)


if __name__ == "__main__":
    sys.exit(main())
