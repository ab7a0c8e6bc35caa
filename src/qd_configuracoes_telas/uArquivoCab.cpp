#include "uArquivoCab.h"

#include <System.h>

#include <QDir>
#include <QFile>

// glib's headers use Qt's "signals" keyword as a member name.
#undef signals
#include <libgcab.h>

#include <memory>

namespace uArquivoCab_impl {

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

TGPtr<GCabCabinet> Carregar(const QString& Caminho) {
    TGPtr<GCabCabinet> cabine(gcab_cabinet_new());
    TGPtr<GFile> arquivo(g_file_new_for_path(QFile::encodeName(Caminho).constData()));
    GError* erro = nullptr;
    TGPtr<GFileInputStream> entrada(g_file_read(arquivo.get(), nullptr, &erro));
    if (!entrada) Falhar(Caminho, erro);
    if (!gcab_cabinet_load(cabine.get(), G_INPUT_STREAM(entrada.get()), nullptr, &erro)) Falhar(Caminho, erro);
    return cabine;
}

}  // namespace uArquivoCab_impl

using namespace uArquivoCab_impl;

void TArquivoCab::Abrir(const QString& Caminho) {
    FCaminho = Caminho;
    FArquivos.clear();
}

void TArquivoCab::Adicionar(const QString& Arquivo, const QString& NomeGuardado) {
    FArquivos.append({Arquivo, NomeGuardado});
}

void TArquivoCab::Fechar() {
    if (FCaminho.isEmpty()) return;
    const QString destino = std::exchange(FCaminho, QString());
    const auto arquivos = std::exchange(FArquivos, {});
    TGPtr<GCabCabinet> cabine(gcab_cabinet_new());
    // The cabinet keeps its own reference to the folder.
    TGPtr<GCabFolder> pasta(gcab_folder_new(GCAB_COMPRESSION_MSZIP));
    GError* erro = nullptr;
    for (const auto& [arquivo, nome] : arquivos) {
        TGPtr<GFile> origem(g_file_new_for_path(QFile::encodeName(arquivo).constData()));
        TGPtr<GCabFile> item(gcab_file_new_with_file(nome.toUtf8().constData(), origem.get()));
        if (!gcab_folder_add_file(pasta.get(), item.get(), FALSE, nullptr, &erro)) Falhar(arquivo, erro);
    }
    if (!gcab_cabinet_add_folder(cabine.get(), pasta.get(), &erro)) Falhar(destino, erro);
    TGPtr<GFile> alvo(g_file_new_for_path(QFile::encodeName(destino).constData()));
    // The cabinet holds the whole database and the settings: it is opened
    // owner-only (0600) from its first byte, and a cabinet it replaces lends it
    // no wider mode.
    const auto modo = GFileCreateFlags(G_FILE_CREATE_PRIVATE | G_FILE_CREATE_REPLACE_DESTINATION);
    TGPtr<GFileOutputStream> saida(g_file_replace(alvo.get(), nullptr, FALSE, modo, nullptr, &erro));
    if (!saida) Falhar(destino, erro);
    if (!gcab_cabinet_write_simple(cabine.get(), G_OUTPUT_STREAM(saida.get()), nullptr, nullptr, nullptr, &erro)) {
        g_output_stream_close(G_OUTPUT_STREAM(saida.get()), nullptr, nullptr);
        Falhar(destino, erro);
    }
    if (!g_output_stream_close(G_OUTPUT_STREAM(saida.get()), nullptr, &erro)) Falhar(destino, erro);
}

QStringList TArquivoCab::Listar(const QString& Caminho) {
    auto cabine = Carregar(Caminho);
    QStringList nomes;
    GPtrArray* pastas = gcab_cabinet_get_folders(cabine.get());
    for (guint i = 0; i < pastas->len; ++i) {
        GSList* arquivos = gcab_folder_get_files(GCAB_FOLDER(g_ptr_array_index(pastas, i)));
        for (GSList* a = arquivos; a; a = a->next) nomes << QString::fromUtf8(gcab_file_get_name(GCAB_FILE(a->data)));
        g_slist_free(arquivos);
    }
    return nomes;
}

void TArquivoCab::Extrair(const QString& Caminho, const QString& Pasta) {
    auto cabine = Carregar(Caminho);
    TGPtr<GFile> destino(g_file_new_for_path(QFile::encodeName(Pasta).constData()));
    GError* erro = nullptr;
    if (!gcab_cabinet_extract_simple(cabine.get(), destino.get(), nullptr, nullptr, nullptr, &erro))
        Falhar(Caminho, erro);
}
