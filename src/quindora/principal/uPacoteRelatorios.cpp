#include "uPacoteRelatorios.h"

#include <System.h>

#include <QFile>

#include <QFileInfo>

// glib's headers use Qt's "signals" keyword as a member name.
#undef signals
#include <libgcab.h>

#include <memory>

namespace uPacoteRelatorios_impl {

template <class T>
struct TLiberarGObject {
    void operator()(T* p) const { g_object_unref(p); }
};
template <class T>
using TGPtr = std::unique_ptr<T, TLiberarGObject<T>>;

[[noreturn]] void Falhar(const QString& Contexto, GError* Erro) {
    const QString motivo = Erro ? QString::fromUtf8(Erro->message) : QString();
    if (Erro) g_error_free(Erro);
    throw EInOutError(QStringLiteral("%1: %2").arg(Contexto, motivo));
}

}  // namespace uPacoteRelatorios_impl

using namespace uPacoteRelatorios_impl;

void GravarPacoteRelatorios(const QString& Destino, const QStringList& Arquivos) {
    TGPtr<GCabCabinet> cabine(gcab_cabinet_new());
    // The cabinet keeps its own reference to the folder.
    TGPtr<GCabFolder> pasta(gcab_folder_new(GCAB_COMPRESSION_MSZIP));
    GError* erro = nullptr;
    for (const QString& arquivo : Arquivos) {
        const QByteArray nome = QFileInfo(arquivo).fileName().toUtf8();
        TGPtr<GFile> origem(g_file_new_for_path(QFile::encodeName(arquivo).constData()));
        TGPtr<GCabFile> item(gcab_file_new_with_file(nome.constData(), origem.get()));
        if (!gcab_folder_add_file(pasta.get(), item.get(), FALSE, nullptr, &erro)) Falhar(arquivo, erro);
    }
    if (!gcab_cabinet_add_folder(cabine.get(), pasta.get(), &erro)) Falhar(Destino, erro);
    TGPtr<GFile> destino(g_file_new_for_path(QFile::encodeName(Destino).constData()));
    TGPtr<GFileOutputStream> saida(g_file_replace(destino.get(), nullptr, FALSE, G_FILE_CREATE_NONE, nullptr, &erro));
    if (!saida) Falhar(Destino, erro);
    if (!gcab_cabinet_write_simple(cabine.get(), G_OUTPUT_STREAM(saida.get()), nullptr, nullptr, nullptr, &erro)) {
        g_output_stream_close(G_OUTPUT_STREAM(saida.get()), nullptr, nullptr);
        Falhar(Destino, erro);
    }
    if (!g_output_stream_close(G_OUTPUT_STREAM(saida.get()), nullptr, &erro)) Falhar(Destino, erro);
}
