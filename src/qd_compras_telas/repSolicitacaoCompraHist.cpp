#include "repSolicitacaoCompraHist.h"

#include "uCompras.h"

#include <Forms.h>
#include <QRCtrls.h>
#include <uUtilidadesImpressao.h>

using uCompras::Tx;

TqrSolicitacaoCompraHist::TqrSolicitacaoCompraHist() {
    Page.Orientation = poLandscape;
    AjustarLargura();
    qryDados.SQL().SetText(Tx(
        "select   sch.*, sc.codigo, sc.codigo_produto, sc.cod_barras_produto, sc.referencia_produto, "
        "sc.descricao_produto, u.acodusuario cod_usuario, u.anomeusuario nome_usuario, case sch.status when 'A' then "
        "'Aberta' when 'P' then 'Em processo' when 'C' then 'Cancelada' when 'F' then 'Finalizada' end desc_status "
        "from   solicitacoes_compras_hist sch   inner join solicitacoes_compras sc on (sch.solicitacao_compra_id = "
        "sc.id)   left join usuarios u on (sch.usuario_id = u.acodusuario) where   sch.solicitacao_compra_id = "
        ":solicitacao_compra_id order by  sch.id"));

    // The request under the page header, closed by a line.
    qrbSolicitacao = QRBand1->ChildBand();
    qrbSolicitacao->Height = 92;
    const struct {
        const char* Rotulo;
        const char* Campo;
        const char* Mascara;
    } linhas[] = {{"Nº. Solicitação:", "codigo", "0000000000"},
                  {"Código Produto :", "codigo_produto", ""},
                  {"Código GTIN    :", "cod_barras_produto", ""},
                  {"Referência     :", "referencia_produto", ""},
                  {"Descrição      :", "descricao_produto", ""}};
    qreal topo = 2;
    for (const auto& l : linhas) {
        qrbSolicitacao->AddLabel(Tx(l.Rotulo), 0, topo, 130)->Font = FonteRelatorio(12, true);
        TQRDBText* valor = qrbSolicitacao->AddDBText(qryDados, QString::fromLatin1(l.Campo), 136, topo, 700);
        valor->Font = FonteRelatorio(12);
        valor->Mask = QString::fromLatin1(l.Mascara);
        topo += 17;
    }
    qrbSolicitacao->AddShape(qrsHorLine, 0, 90, Page.WidthPx(), 1);

    qrbColumnHeader = AddBand(rbColumnHeader, 20, QStringLiteral("qrbColumnHeader"));
    qrbDetail = AddBand(rbDetail, 16, QStringLiteral("qrbDetail"));
    const struct {
        const char* Titulo;  // empty: the column goes on under the previous title
        const char* Campo;
        const char* Mascara;
        qreal Left, Width;
    } colunas[] = {{"DATA/HORA", "dh_criacao", "dd/mm/yyyy hh:nn:ss", 0, 150},
                   {"HISTÓRICO", "observacoes", "", 156, 560},
                   {"STATUS", "desc_status", "", 722, 100},
                   {"USUÁRIO", "cod_usuario", "000", 828, 36},
                   {"", "nome_usuario", "", 868, 150}};
    for (const auto& c : colunas) {
        // The user's title spans his code and name.
        const qreal titulo = qstrcmp(c.Campo, "cod_usuario") == 0 ? 190 : c.Width;
        if (*c.Titulo) qrbColumnHeader->AddLabel(Tx(c.Titulo), c.Left, 2, titulo)->Font = FonteRelatorio(11, true);
        TQRDBText* texto = qrbDetail->AddDBText(qryDados, QString::fromLatin1(c.Campo), c.Left, 1, c.Width);
        texto->Font = FonteRelatorio(11);
        texto->Mask = QString::fromLatin1(c.Mascara);
        if (qstrcmp(c.Campo, "observacoes") == 0) {
            // A note of several lines prints on a line that many lines high.
            texto->WordWrap = true;
            texto->AutoStretch = true;
            qrdbObservacoes = texto;
        }
    }
}

void TqrSolicitacaoCompraHist::Abrir(int SolicitacaoId) {
    SetTitulo(Tx("HISTÓRICO DA SOLICITAÇÃO DE COMPRA"));
    qryDados.Close();
    qryDados.ParamByName(QStringLiteral("solicitacao_compra_id")).SetValue(SolicitacaoId);
    AbrirDados();
}

void TqrSolicitacaoCompraHist::Visualizar(int SolicitacaoId) {
    const auto relatorio = std::make_unique<TqrSolicitacaoCompraHist>();
    relatorio->Abrir(SolicitacaoId);
    ConfigurarImpressoraRelatorio(*relatorio, QString());
    relatorio->PreviewModal();
    if (Application) Application->ProcessMessages();
}
