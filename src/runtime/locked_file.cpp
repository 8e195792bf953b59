#include "runtime/locked_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace zar {
namespace {

bool lock(const Descriptor& file) {
  while (flock(file.get(), LOCK_EX) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

bool was_replaced(const Descriptor& file, const std::string& path) {
  struct stat held {};
  struct stat named {};
  return fstat(file.get(), &held) == 0 && stat(path.c_str(), &named) == 0 &&
         (held.st_dev != named.st_dev || held.st_ino != named.st_ino);
}

// Only the superuser can give a file away; others may still be able to keep its group.
bool copy_permissions(const Descriptor& from, const Descriptor& to) {
  struct stat old {};
  if (fstat(from.get(), &old) != 0) return false;
  for (const uid_t owner : {old.st_uid, geteuid()}) {
    if (fchown(to.get(), owner, old.st_gid) == 0) break;
  }
  return fchmod(to.get(), old.st_mode & ALLPERMS) == 0;
}

void sync_directory_of(const std::string& path) {
  const Descriptor directory = Descriptor::open(path.substr(0, path.rfind('/') + 1), O_RDONLY);
  if (directory) fsync(directory.get());
}

}  // namespace

std::optional<LockedFile> LockedFile::open(const std::string& path, IfMissing if_missing) {
  const int flags = O_RDWR | (if_missing == IfMissing::kCreate ? O_CREAT : 0);
  Descriptor file;
  do {
    file = Descriptor::open(path, flags, DEFFILEMODE);
    if (!file || !lock(file)) return {};
  } while (was_replaced(file, path));
  char real_path[PATH_MAX];
  if (!realpath(path.c_str(), real_path)) return {};
  return LockedFile(real_path, std::move(file));
}

bool LockedFile::replace(std::string_view content) const {
  std::string draft_path = path_ + ".XXXXXX";
  Descriptor draft(mkostemp(draft_path.data(), O_CLOEXEC));
  if (!draft) return false;
  const bool written = copy_permissions(file_, draft) && draft.write_all(content) &&
                       fsync(draft.get()) == 0 && draft.close();
  if (!written || std::rename(draft_path.c_str(), path_.c_str()) != 0) {
    unlink(draft_path.c_str());
    return false;
  }
  sync_directory_of(path_);
  return true;
}

}  // namespace zar
