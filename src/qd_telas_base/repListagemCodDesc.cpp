/*
 * Adds a bold title and a detail field for each entry of a small table, both at the same Left, so
 * values sit under their titles.
 */
#include "repListagemCodDesc.h"

TqrListagemCodDesc::TqrListagemCodDesc() {
    Page.TopMargin = 5;
    struct TColuna {
        const char* Titulo;
        const char* Campo;
        qreal Left, Width;
        TQRLabel** Rotulo;
        TQRDBText** Texto;
    };
    // The last two entries are addresses of the class's own pointers, which the loop fills. The
    // code column ends at 49 and the description starts at 56.
    const TColuna colunas[] = {{"Código", "CODIGO", 0, 49, &qrlCodigo, &qdbtCodigo},
                               {"Descrição", "DESCRICAO", 56, 297, &qrlDescricao, &qdbtDescricao}};
    for (const TColuna& c : colunas) {
        *c.Rotulo = qrbColumnHeader->AddLabel(QString::fromUtf8(c.Titulo), c.Left, 2, c.Width);
        (*c.Rotulo)->Font = FonteRelatorio(11, true);
        *c.Texto = qrbDetail->AddDBText(qryDados, QString::fromLatin1(c.Campo), c.Left, 1, c.Width);
        (*c.Texto)->Font = FonteRelatorio(11);
    }
}
