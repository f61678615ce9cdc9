#pragma once
// Files that Debian's libtifiles writes and that hold no single text
// variable: a string variable, a group of two text variables and a TI-92
// backup. Each function writes its file at `chemin` and says whether the
// library succeeded. The caller has called tifiles_library_init.

// ticonv.h, included by tifiles.h, uses the C keyword.
#define restrict __restrict
#include <tifiles.h>
#undef restrict

#include <cstring>
#include <string>

namespace interop {

// A variable entry with `donnees` as its data: for the TI-68k models, the
// bytes from the big-endian size field to the type tag.
inline VarEntry *entree(const char *nom, uint8_t type, const std::string &donnees) {
    VarEntry *ve = tifiles_ve_create_alloc_data(static_cast<uint32_t>(donnees.size()));
    std::strncpy(ve->folder, "main", FLDNAME_MAX - 1);
    std::strncpy(ve->name, nom, VARNAME_MAX - 1);
    ve->type = type;
    ve->size = static_cast<uint32_t>(donnees.size());
    std::memcpy(ve->data, donnees.data(), donnees.size());
    return ve;
}

// Size field, then the body.
inline std::string donnees(const std::string &corps) {
    const std::size_t taille = corps.size();
    return std::string{static_cast<char>(taille >> 8), static_cast<char>(taille & 0xFF)} + corps;
}

// The string "Bonjour" on a TI-89 (.89s): 0, the characters, 0, the tag 0x2D.
inline bool ecrireChaine(const std::string &chemin) {
    FileContent *contenu = tifiles_content_create_regular(CALC_TI89);
    tifiles_content_add_entry(contenu,
                              entree("chaine", 0x0C, donnees(std::string("\0Bonjour\0\x2D", 10))));
    const bool ok = tifiles_file_write_regular(chemin.c_str(), contenu, nullptr) == 0;
    tifiles_content_delete_regular(contenu);
    return ok;
}

// Two text variables in one TI-89 group file (.89g).
inline bool ecrireGroupe(const std::string &chemin) {
    FileContent *contenu = tifiles_content_create_regular(CALC_TI89);
    tifiles_content_add_entry(contenu,
                              entree("un", 0x0B, donnees(std::string("\0\x01 Un\0\xE0", 7))));
    tifiles_content_add_entry(contenu,
                              entree("deux", 0x0B, donnees(std::string("\0\x01 Deux\0\xE0", 9))));
    const bool ok = tifiles_file_write_regular(chemin.c_str(), contenu, nullptr) == 0;
    tifiles_content_delete_regular(contenu);
    return ok;
}

// A TI-92 backup (.92b) of `longueur` bytes of memory.
inline bool ecrireSauvegarde(const std::string &chemin, uint32_t longueur = 2000) {
    BackupContent *contenu = tifiles_content_create_backup(CALC_TI92);
    std::strncpy(contenu->rom_version, "1.12", sizeof contenu->rom_version - 1);
    contenu->type = 0x1D;
    contenu->data_length = longueur;
    contenu->data_part = static_cast<uint8_t *>(tifiles_ve_alloc_data(longueur));
    std::memset(contenu->data_part, 0x55, longueur);
    const bool ok = tifiles_file_write_backup(chemin.c_str(), contenu) == 0;
    tifiles_content_delete_backup(contenu);
    return ok;
}

} // namespace interop
