#include "repListagemMarcas.h"

#include "uRelatoriosProdutos.h"

#include <QRCtrls.h>
#include <Variants.h>

#include <memory>

namespace repListagemMarcas_impl {

QString Codigo6(const TField& Campo) {
    return Campo.IsNull() ? QString() : QStringLiteral("%1").arg(Campo.AsInteger(), 6, 10, QLatin1Char('0'));
}

}  // namespace repListagemMarcas_impl

using namespace repListagemMarcas_impl;

TqrListagemMarcas::TqrListagemMarcas() {
    SetTitulo(QStringLiteral("LISTAGEM DE MARCAS DE PRODUTOS"));
    SetExibirQtdeItens(false);
    qryDados.SQL().SetText(QStringLiteral(
        "SELECT m.*, fab.arazaosocial nome_fabricante, mf.cod_fornecedor, forn.arazaosocial nome_fornecedor FROM "
        "marcas m left join marcas_fornecedores mf on (m.id = mf.marca_id) left join fornecedor forn on "
        "(mf.cod_fornecedor = forn.acodfornecedor) left join fornecedor fab on (m.cod_fabricante = "
        "fab.acodfornecedor) ORDER BY m.descricao, forn.arazaosocial asc"));
    const struct {
        const char* Titulo;
        qreal Left;
    } titulos[] = {{"Marca", 0}, {"Fabricante", 330}, {"Fornecedor", 60}};
    for (const auto& t : titulos)
        qrbColumnHeader->AddLabel(QString::fromUtf8(t.Titulo), t.Left, t.Left == 60 ? 20 : 2, 200)->Font =
            FonteRelatorio(11, true);
    qrbColumnHeader->Height = 38;

    TQRBand* rodape = AddBand(rbGroupFooter, 20, QStringLiteral("qrbRodapeMarca"));
    TQRGroup* grupo =
        AddGroup(QStringLiteral("qrgMarca"), [this] { return qryDados.FieldByName(QStringLiteral("ID")).Value(); },
                 rodape);
    grupo->Header->Height = 18;
    const auto texto = [](TQRBand& Banda, qreal Left, qreal Width, bool Negrito,
                              std::function<QString()> Valor) {
        TQRLabel* l = Banda.AddLabel(QString(), Left, 2, Width);
        l->Font = FonteRelatorio(11, Negrito);
        l->OnPrint = [Valor = std::move(Valor)](TQRCustomLabel&, QString& V) { V = Valor(); };
    };
    const auto campo = [this](const char* Nome) -> TField& { return qryDados.FieldByName(QLatin1String(Nome)); };
    texto(*grupo->Header, 0, 60, true, [=] { return Codigo6(campo("ID")); });
    texto(*grupo->Header, 60, 260, true, [=] { return campo("DESCRICAO").AsString(); });
    texto(*grupo->Header, 330, 60, true, [=] { return Codigo6(campo("COD_FABRICANTE")); });
    texto(*grupo->Header, 390, 320, true, [=] { return campo("NOME_FABRICANTE").AsString(); });
    grupo->Header->AfterPrint = [this](TQRBand&, bool Impressa) {
        if (!Impressa) return;
        ++FMarcas;
        FFornecedores = 0;
    };
    texto(*qrbDetail, 60, 60, false, [=] { return Codigo6(campo("COD_FORNECEDOR")); });
    texto(*qrbDetail, 120, 400, false, [=] { return campo("NOME_FORNECEDOR").AsString(); });
    qrbDetail->AfterPrint = [this](TQRBand&, bool Impressa) {
        if (Impressa) ++FFornecedores;
    };
    texto(*rodape, 60, 400, false, [this] { return QStringLiteral("Qtde fornecedores listados: %1").arg(FFornecedores); });
    texto(*qrbSummary, 0, 400, true, [this] { return QStringLiteral("Qtde de marcas listadas: %1").arg(FMarcas); });
}

void TqrListagemMarcas::qrGenericoBeforePrint(bool& PrintReport) {
    TqrCustomListagem::qrGenericoBeforePrint(PrintReport);
    FMarcas = 0;
    FFornecedores = 0;
}

void TqrListagemMarcas::Visualizar() {
    auto rel = std::make_unique<TqrListagemMarcas>();
    VisualizarNaImpressoraRelatorios(*rel);
}
