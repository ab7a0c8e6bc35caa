// libgcab on first use, with the two GLib libraries it stands on that Qt does
// not load (gio for the files and streams, gobject for the references); glib
// itself stays linked, as Qt Core brings it.
// glib's headers use Qt's "signals" keyword as a member name.
#undef signals
#include <libgcab.h>

#include "CargaC.h"

namespace {
constinit TBibliotecaC Gcab("libgcab-1.0.so.0");
constinit TBibliotecaC Gio("libgio-2.0.so.0");
constinit TBibliotecaC Gobject("libgobject-2.0.so.0");
}  // namespace

extern "C" GCabCabinet* gcab_cabinet_new(void) { return QD_FUNCAO_C(Gcab, gcab_cabinet_new)(); }

extern "C" gboolean gcab_cabinet_load(GCabCabinet* cabinet, GInputStream* stream, GCancellable* cancellable,
                                      GError** error) {
    return QD_FUNCAO_C(Gcab, gcab_cabinet_load)(cabinet, stream, cancellable, error);
}

extern "C" GPtrArray* gcab_cabinet_get_folders(GCabCabinet* cabinet) {
    return QD_FUNCAO_C(Gcab, gcab_cabinet_get_folders)(cabinet);
}

extern "C" gboolean gcab_cabinet_add_folder(GCabCabinet* cabinet, GCabFolder* folder, GError** error) {
    return QD_FUNCAO_C(Gcab, gcab_cabinet_add_folder)(cabinet, folder, error);
}

extern "C" gboolean gcab_cabinet_write_simple(GCabCabinet* cabinet, GOutputStream* stream,
                                              GCabFileCallback file_callback, gpointer user_data,
                                              GCancellable* cancellable, GError** error) {
    return QD_FUNCAO_C(Gcab, gcab_cabinet_write_simple)(cabinet, stream, file_callback, user_data, cancellable, error);
}

extern "C" gboolean gcab_cabinet_extract_simple(GCabCabinet* cabinet, GFile* path, GCabFileCallback file_callback,
                                                gpointer user_data, GCancellable* cancellable, GError** error) {
    return QD_FUNCAO_C(Gcab, gcab_cabinet_extract_simple)(cabinet, path, file_callback, user_data, cancellable,
                                                          error);
}

extern "C" GCabFolder* gcab_folder_new(gint comptype) { return QD_FUNCAO_C(Gcab, gcab_folder_new)(comptype); }

extern "C" GType gcab_folder_get_type(void) { return QD_FUNCAO_C(Gcab, gcab_folder_get_type)(); }

extern "C" gboolean gcab_folder_add_file(GCabFolder* cabfolder, GCabFile* cabfile, gboolean recurse,
                                         GCancellable* cancellable, GError** error) {
    return QD_FUNCAO_C(Gcab, gcab_folder_add_file)(cabfolder, cabfile, recurse, cancellable, error);
}

extern "C" GSList* gcab_folder_get_files(GCabFolder* cabfolder) {
    return QD_FUNCAO_C(Gcab, gcab_folder_get_files)(cabfolder);
}

extern "C" GCabFile* gcab_file_new_with_file(const gchar* name, GFile* file) {
    return QD_FUNCAO_C(Gcab, gcab_file_new_with_file)(name, file);
}

extern "C" GType gcab_file_get_type(void) { return QD_FUNCAO_C(Gcab, gcab_file_get_type)(); }

extern "C" const gchar* gcab_file_get_name(GCabFile* file) { return QD_FUNCAO_C(Gcab, gcab_file_get_name)(file); }

extern "C" GFile* g_file_new_for_path(const char* path) { return QD_FUNCAO_C(Gio, g_file_new_for_path)(path); }

extern "C" GFileInputStream* g_file_read(GFile* file, GCancellable* cancellable, GError** error) {
    return QD_FUNCAO_C(Gio, g_file_read)(file, cancellable, error);
}

extern "C" GFileOutputStream* g_file_replace(GFile* file, const char* etag, gboolean make_backup,
                                             GFileCreateFlags flags, GCancellable* cancellable, GError** error) {
    return QD_FUNCAO_C(Gio, g_file_replace)(file, etag, make_backup, flags, cancellable, error);
}

extern "C" GType g_input_stream_get_type(void) { return QD_FUNCAO_C(Gio, g_input_stream_get_type)(); }

extern "C" GType g_output_stream_get_type(void) { return QD_FUNCAO_C(Gio, g_output_stream_get_type)(); }

extern "C" gboolean g_output_stream_close(GOutputStream* stream, GCancellable* cancellable, GError** error) {
    return QD_FUNCAO_C(Gio, g_output_stream_close)(stream, cancellable, error);
}

extern "C" void g_object_unref(gpointer object) { QD_FUNCAO_C(Gobject, g_object_unref)(object); }

extern "C" GTypeInstance* g_type_check_instance_cast(GTypeInstance* instance, GType iface_type) {
    return QD_FUNCAO_C(Gobject, g_type_check_instance_cast)(instance, iface_type);
}
