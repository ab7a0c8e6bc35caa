/*
 * Prints the history of one fiscal document, an entry per line in order of time, under a band that
 * identifies the document. The constructor sets the query and binds the controls to its columns
 * without opening it; Abrir then supplies the five parameters and opens the data, and Imprimir
 * runs the whole sequence up to the modal preview. A column renamed in the query has to be renamed
 * in the control tables too, as they are tied by name.
 */
#include "repHistoricoNotas.h"

#include <Forms.h>
#include <QRCtrls.h>
#include <dmEmpresas.h>
#include <uUtilidadesImpressao.h>

TqrHistoricoNotas::TqrHistoricoNotas() {
    Page.Orientation = poLandscape;
    AjustarLargura();
    SetTitulo(QStringLiteral("HISTORICO DO DOCUMENTO FISCAL"));
    // The user is an inner join, so an entry without a matching user is left out, while the left
    // join keeps documents that came from no order. The order number gets a prefix by type and ten
    // digits: type V, number 123, gives DAV0000000123. Another type, no order or an unlisted
    // status letter gives null.
    qryDados.SQL().SetText(QString::fromUtf8(
        "select n.documento, n.serie, n.modelo, n.acodcliente, n.anomecliente, ph.data_hora, ph.observacoes, "
        "u.acodusuario, u.anomeusuario, "
        "case p.tipo when 'V' then 'DAV' || lpad(p.numero, 10, '0') when 'P' then 'PV' || lpad(p.numero, 10, '0') "
        "end as num_ped, "
        "case ph.status when 'E' then 'Regular' when 'T' then 'Regular Ext.' when 'C' then 'Cancelada' "
        "when 'M' then 'Cancelado Ext.' when 'V' then 'Aguard. Envio' when 'A' then 'Aguard. Autorização' "
        "when 'D' then 'Denegada' when 'R' then 'Aguard. Retorno SEFAZ' end as desc_status "
        "from notas_hist ph "
        "inner join usuarios u on (ph.usuario_id = u.acodusuario) "
        "inner join notas n on (ph.nota_id = n.id) "
        "left join pedidos p on (p.id = n.pedido_id) "
        "where n.documento = :documento and "
        "n.tipo = :tipo and "
        "n.serie = :serie and "
        "n.modelo = :modelo and "
        "n.acodempresa = :empresa "
        "order by ph.data_hora"));

    // The document under the page header, closed by a line.
    qrbDocumento = QRBand1->ChildBand();
    // The height leaves room for the closing line, drawn at 40.
    qrbDocumento->Height = 44;
    const struct {
        const char* Rotulo;
        qreal Left;
        const char* Campo;
        const char* Mascara;
        qreal Largura;
    } campos[] = {{"CLIENTE:", 0, "acodcliente", "00000000", 80},
                  {"NUM. PED:", 560, "num_ped", "", 130},
                  {"NUM DOC:", 770, "documento", "", 90},
                  {"SERIE:", 940, "serie", "", 40}};
    // Each value starts 84 to the right of its label's left edge, past the label's width of 80.
    for (const auto& c : campos) {
        qrbDocumento->AddLabel(QString::fromUtf8(c.Rotulo), c.Left, 4, 80)->Font = FonteRelatorio(12, true);
        TQRDBText* valor = qrbDocumento->AddDBText(qryDados, QLatin1String(c.Campo), c.Left + 84, 4, c.Largura);
        valor->Font = FonteRelatorio(12);
        valor->Mask = QLatin1String(c.Mascara);
    }
    // The customer's code ends at 84 + 80 = 164, so the dash at 168 and the name at 182 continue
    // it as one text.
    qrbDocumento->AddLabel(QStringLiteral("-"), 168, 4, 10)->Font = FonteRelatorio(12);
    qrbDocumento->AddDBText(qryDados, QStringLiteral("anomecliente"), 182, 4, 370)->Font = FonteRelatorio(12);
    qrbDocumento->AddShape(qrsHorLine, 0, 40, Page.WidthPx(), 1);

    qrbColumnHeader = AddBand(rbColumnHeader, 20, QStringLiteral("qrbColumnHeader"));
    qrbDetail = AddBand(rbDetail, 16, QStringLiteral("qrbDetail"));
    const struct {
        const char* Titulo;  // empty: the column goes on under the previous title
        const char* Campo;
        const char* Mascara;
        qreal Left, Width;
    } colunas[] = {{"DATA / HORA", "data_hora", "dd/mm/yyyy hh:nn:ss", 0, 150},
                   {"HISTÓRICO", "observacoes", "", 156, 560},
                   {"STATUS", "desc_status", "", 722, 130},
                   {"USUÁRIO", "acodusuario", "000", 858, 36},
                   {"", "anomeusuario", "", 898, 150}};
    // The user's title is 190 wide because it runs from 858 to the end of the name column, 898 +
    // 150 = 1048; the name itself has an empty title and gets no label.
    for (const auto& c : colunas) {
        // The user's title spans his code and name.
        const qreal titulo = qstrcmp(c.Campo, "acodusuario") == 0 ? 190 : c.Width;
        if (*c.Titulo)
            qrbColumnHeader->AddLabel(QString::fromUtf8(c.Titulo), c.Left, 2, titulo)->Font = FonteRelatorio(11, true);
        if (qstrcmp(c.Campo, "observacoes") == 0) {
            // A text blob's display text is "(MEMO)": the remark prints its
            // text, a long one on a line that many lines high.
            TQRExpr* texto = qrbDetail->AddExpr(
                [this] { return QVariant(qryDados.FieldByName(QStringLiteral("observacoes")).AsString()); }, c.Left,
                1, c.Width);
            texto->Font = FonteRelatorio(11);
            texto->WordWrap = true;
            texto->AutoStretch = true;
            // The remark already has its control, so the plain bound text below must not be added
            // over it.
            continue;
        }
        TQRDBText* texto = qrbDetail->AddDBText(qryDados, QLatin1String(c.Campo), c.Left, 1, c.Width);
        texto->Font = FonteRelatorio(11);
        texto->Mask = QLatin1String(c.Mascara);
    }
}

// Document, type, series, model and current company together select the entries. The query is
// closed before its parameters change, so the same report can be opened again for another
// document.
void TqrHistoricoNotas::Abrir(const QString& Tipo, const QString& Documento, const QString& Modelo,
                              const QString& Serie) {
    qryDados.Close();
    qryDados.ParamByName(QStringLiteral("tipo")).SetAsString(Tipo);
    qryDados.ParamByName(QStringLiteral("documento")).SetAsString(Documento);
    qryDados.ParamByName(QStringLiteral("serie")).SetAsString(Serie);
    qryDados.ParamByName(QStringLiteral("modelo")).SetAsString(Modelo);
    qryDados.ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
    AbrirDados();
}

void TqrHistoricoNotas::Imprimir(const QString& Tipo, const QString& Documento, const QString& Modelo,
                                 const QString& Serie) {
    // Held until the function ends, so the report and its query outlive the modal preview that
    // reads them.
    const auto relatorio = std::make_unique<TqrHistoricoNotas>();
    relatorio->Abrir(Tipo, Documento, Modelo, Serie);
    ConfigurarImpressoraRelatorio(*relatorio, QString());
    relatorio->PreviewModal();
    // Handles the events still pending once the preview closes, before control returns to the
    // caller; skipped when there is no application object.
    if (Application) Application->ProcessMessages();
}
