#include "modules/runtime/SharedLibrary.h"

#include <dlfcn.h>

SharedLibrary::SharedLibrary(const char* soname, Keep keep)
    : m_handle(dlopen(soname, RTLD_NOW | RTLD_LOCAL | (keep == Keep::ForEver ? RTLD_NODELETE : 0)))
{}

SharedLibrary::~SharedLibrary()
{
    if (m_handle)
        dlclose(m_handle);
}

void* SharedLibrary::symbol(const char* name) const
{
    return m_handle ? dlsym(m_handle, name) : nullptr;
}
