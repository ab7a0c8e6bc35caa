#include "repSugestaoDeCompra.h"

#include "uCompras.h"

#include <Forms.h>
#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <uUtilidadesImpressao.h>

namespace repSugestaoDeCompra_impl {

using uCompras::Tx;

const char* const FormatoQtde = ",0.###";

// The description of a code in its table, empty when none.
QString Descricao(const char* Sql, const QVariant& Codigo) {
    IConsultaPtr q = uCompras::Consulta(TDBContext(), QString::fromLatin1(Sql), {{"codigo", Codigo}});
    q->Open();
    return q->IsEmpty() ? QString() : q->Fields()[0].AsString().trimmed();
}

bool Dado(const QVariant& V) { return V.isValid() && !V.isNull(); }

}  // namespace repSugestaoDeCompra_impl

using namespace repSugestaoDeCompra_impl;

TqrSugestaoDeCompra::TqrSugestaoDeCompra() {
    Page.PaperSize = qrpA4;
    Page.Orientation = poLandscape;
    AjustarLargura();
    qryDados.Campos = QStringLiteral(
        "p.acodproduto, p.areferencia, p.cod_fabr, p.adescricao, p.aunidade, p.marca, p.nestoqatual, "
        "p.nestoquemin, p.nestoquemax, p.npontoressup, p.nprecocompra_nf, p.dultimacompra, f.acodfornecedor, "
        "f.arazaosocial, coalesce(cp.qtde_pend, 0) qtde_pend");
    qryDados.Tabelas = QStringLiteral(
        "produtos p "
        "left join fornecedor f on (p.icodforn = f.acodfornecedor) "
        "left join (select p.acodempresa, produto_id, sum(qtde - quant_atend) qtde_pend "
        "from itemspedido i inner join pedidos p on (i.pedido_id = p.id) "
        "where tipo = 'C' and status_atend <>  'T' "
        "group by 1, 2) cp on (p.acodproduto = cp.produto_id and p.acodempresa = cp.acodempresa)");
    qryDados.Ordem = QStringLiteral("p.marca, p.adescricao");

    qrbFiltros = QRBand1->ChildBand();
    qrbFiltros->Height = 20;
    TQRLabel* filtros = qrbFiltros->AddLabel(QString(), 0, 2, Page.WidthPx());
    filtros->Font = FonteRelatorio(10, true);
    filtros->OnPrint = [this](TQRCustomLabel&, QString& Valor) { Valor = TextoFiltros(); };

    qrbColumnHeader = AddBand(rbColumnHeader, 36, QStringLiteral("qrbColumnHeader"));
    qrbColumnHeader->AddLabel(QStringLiteral("MARCA"), 0, 2, 120)->Font = FonteRelatorio(10, true);
    TQRGroup* grupo = AddGroup(
        QStringLiteral("qrgMarca"), [this] { return QVariant(qryDados.FieldByName(QStringLiteral("MARCA")).AsString()); },
        nullptr);
    grupo->Header->Height = 18;
    TQRDBText* marca = grupo->Header->AddDBText(qryDados, QStringLiteral("MARCA"), 0, 2, 400);
    marca->Font = FonteRelatorio(10, true);
    qrbDetail = AddBand(rbDetail, 15, QStringLiteral("qrbDetail"));
    const struct {
        const char* Titulo;
        const char* Campo;  // null: the suggestion, worked out per line
        const char* Mascara;
        qreal Left, Width;
        bool Direita;
    } colunas[] = {{"Código", "acodproduto", "", 0, 64, false},
                   {"Referência", "areferencia", "", 68, 96, false},
                   {"Cód Fabr", "cod_fabr", "", 168, 76, false},
                   {"Descrição", "adescricao", "", 248, 250, false},
                   {"Ult Compra", "dultimacompra", "dd/mm/yyyy", 502, 70, false},
                   {"Atual", "nestoqatual", FormatoQtde, 576, 50, true},
                   {"Minimo", "nestoquemin", FormatoQtde, 630, 50, true},
                   {"Máximo", "nestoquemax", FormatoQtde, 684, 50, true},
                   {"Ressup", "npontoressup", FormatoQtde, 738, 50, true},
                   {"UN", "aunidade", "", 794, 30, false},
                   {"Pend.", "qtde_pend", FormatoQtde, 828, 50, true},
                   {"Pr Compra", "nprecocompra_nf", "###,##0.00", 882, 70, true},
                   {"Sugerido", nullptr, "", 956, 60, true}};
    for (const auto& c : colunas) {
        TQRLabel* titulo = qrbColumnHeader->AddLabel(Tx(c.Titulo), c.Left, 19, c.Width);
        titulo->Font = FonteRelatorio(9, true);
        if (c.Direita) titulo->Alignment = Qt::AlignRight;
        if (!c.Campo) {
            TQRLabel* sugerido = qrbDetail->AddLabel(QString(), c.Left, 1, c.Width);
            sugerido->Font = FonteRelatorio(9);
            sugerido->Alignment = Qt::AlignRight;
            sugerido->OnPrint = [this](TQRCustomLabel&, QString& Valor) {
                Valor = FormatFloat(QString::fromLatin1(FormatoQtde),
                                    qryDados.FieldByName(QStringLiteral("nestoquemax")).AsFloat() -
                                        qryDados.FieldByName(QStringLiteral("nestoqatual")).AsFloat());
            };
            continue;
        }
        TQRDBText* texto = qrbDetail->AddDBText(qryDados, QString::fromLatin1(c.Campo), c.Left, 1, c.Width);
        texto->Font = FonteRelatorio(9);
        texto->Mask = QString::fromLatin1(c.Mascara);
        if (c.Direita) texto->Alignment = Qt::AlignRight;
    }
    qrbSummary = AddBand(rbSummary, 24, QStringLiteral("qrbSummary"));
    TQRLabel* fim = qrbSummary->AddLabel(QStringLiteral("******* FIM *******"), 0, 4, Page.WidthPx());
    fim->Font = FonteRelatorio(10, true);
    fim->Alignment = Qt::AlignHCenter;
}

void TqrSugestaoDeCompra::Abrir(const QVariantList& Filtros) {
    SetTitulo(Tx("SUGESTÃO DE COMPRA"));
    FFiltros = Filtros;
    while (FFiltros.size() < 4) FFiltros << QVariant();
    qryDados.Close();
    qryDados.Condicoes.Clear();
    qryDados.Condicoes.Add(QStringLiteral("((p.nestoqatual < p.nestoquemin) or (p.nestoqatual < p.npontoressup))"));
    qryDados.Condicoes.Add(QStringLiteral("p.linativo = 'F'"));
    qryDados.Condicoes.Add(QStringLiteral("p.acodempresa = :acodempresa"));
    // The values are bound, never pasted into the statement: a brand is typed text.
    const struct {
        const char* Condicao;
        const char* Parametro;
    } filtros[] = {{"p.aclasse = :classe", "classe"},
                   {"p.asubclasse = :subclasse", "subclasse"},
                   {"p.fabricante_id = :fabricante", "fabricante"},
                   {"p.marca = :marca", "marca"}};
    for (int i = 0; i < 4; ++i)
        if (Dado(FFiltros[i])) qryDados.Condicoes.Add(QString::fromLatin1(filtros[i].Condicao));
    qryDados.MontarSQL();
    qryDados.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    for (int i = 0; i < 4; ++i)
        if (Dado(FFiltros[i])) qryDados.ParamByName(QString::fromLatin1(filtros[i].Parametro)).SetValue(FFiltros[i]);
    AbrirDados();
}

QString TqrSugestaoDeCompra::TextoFiltros() const {
    QString texto = Dado(FFiltros[fMarca]) ? QStringLiteral("Marca : ") + FFiltros[fMarca].toString()
                                            : QStringLiteral("Marca: (Todos)");
    if (Dado(FFiltros[fClasse]))
        texto += Format(QStringLiteral(" / Classe: %.3d-%s"),
                        {FFiltros[fClasse].toInt(),
                         Descricao("select adescricao from classes where acodclasse = :codigo", FFiltros[fClasse])});
    if (Dado(FFiltros[fSubClasse]))
        texto += Format(QStringLiteral(" / Sub Classe: %.3d-%s"),
                        {FFiltros[fSubClasse].toInt(),
                         Descricao("select adescricao from subclasses where acodsubclasse = :codigo",
                                   FFiltros[fSubClasse])});
    if (Dado(FFiltros[fFabricante]))
        texto += Format(QStringLiteral(" / Fabricante: %.6d-%s"),
                        {FFiltros[fFabricante].toInt(),
                         Descricao("select arazaosocial from fornecedor where acodfornecedor = :codigo",
                                   FFiltros[fFabricante])});
    return texto;
}

void TqrSugestaoDeCompra::Visualizar(const QVariantList& Filtros) {
    const auto relatorio = std::make_unique<TqrSugestaoDeCompra>();
    ConfigurarImpressoraRelatorio(*relatorio, QString());
    relatorio->Abrir(Filtros);
    relatorio->PreviewModal();
    if (Application) Application->ProcessMessages();
}
