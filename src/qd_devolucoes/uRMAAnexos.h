// Unit uRMAAnexos: the files the staff attach to an RMA (table rma_anexos).
// The bytes live in the database; the file's name is kept only to show it
// and to know its type. It never becomes a path as given: opening an
// attachment writes its bytes under the bare name, stripped of folders and
// of "..", into a folder of this process that only its user can read.
#pragma once

#include <dmConnection.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

class TRMAAnexos {
public:
    static constexpr qint64 TamanhoMaximo = 2097152;  // 2 MB
    static constexpr int TamanhoMinimoAssunto = 5;

    // The extensions offered by the file choice, lower case, without dot.
    static QStringList TiposPermitidos();
    // The file choice's filter text.
    static QString FiltroArquivos();

    // The bare name of a file chosen or stored: no folder, no "..", no
    // character a file system refuses; "" when nothing is left.
    static QString NomeSeguro(const QString& Nome);
    // True for ".jpg" and ".jpeg", which are reduced before attaching.
    static bool EhJpeg(const QString& Nome);

    // Refusals of a file before it is attached, as EValidationError with the
    // user's message: an unlisted type, over the size limit, empty, no name.
    static void ValidarArquivo(const QString& Nome, qint64 Tamanho);

    // Attaches Conteudo to the RMA in the caller's transaction with its history
    // line "INCLUSÃO DE ANEXO: <assunto>"; both or neither. Refuses a subject of
    // under five characters, one already used on this RMA (case ignored) and
    // the file checks above. The new attachment's id.
    static int Anexar(int RmaId, const QString& Assunto, const QString& NomeArquivo, const QByteArray& Conteudo,
                      int UsuarioId, TDBContext Ctx);
    // Deletes one attachment with its system-log line; nothing when absent.
    static void Excluir(int AnexoId, int UsuarioId, TDBContext Ctx);

    // Writes the attachment into this process's private folder (made on first
    // use, owner-only) under its safe name and returns the file's path, ready
    // for the desktop's opener. ERecNotFoundError when there is none.
    static QString GravarParaAbrir(int AnexoId, TDBContext Ctx);
    // The private folder itself (made when needed).
    static QString PastaTemporaria();
};
