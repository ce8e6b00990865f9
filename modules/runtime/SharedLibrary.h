#pragma once

// A system library opened at run time, so that a module costs nothing of it
// until it speaks. Closed again when the object goes, unless it was opened
// to stay.
class SharedLibrary final
{
public:
    enum class Keep
    {
        UntilDestroyed,
        // For libraries that cannot be unloaded safely once used: the handle
        // may be closed, the code stays mapped.
        ForEver
    };

    explicit SharedLibrary(const char* soname, Keep keep = Keep::UntilDestroyed);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool isLoaded() const { return m_handle != nullptr; }

    // Null when the library or the symbol is missing.
    template <typename Fn> Fn get(const char* name) const
    {
        return reinterpret_cast<Fn>(symbol(name));
    }

private:
    void* symbol(const char* name) const;

    void* m_handle;
};
