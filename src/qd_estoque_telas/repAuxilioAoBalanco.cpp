#include "repAuxilioAoBalanco.h"

#include "uListagensEstoque.h"

#include <Math.h>
#include <QRCtrls.h>
#include <Variants.h>
#include <dmConfigEmpresa.h>
#include <dmEmpresas.h>
#include <uRelatoriosProdutos.h>

namespace ule = uListagensEstoque;

TqrAuxilioAoBalanco::TqrAuxilioAoBalanco() {
    Page.Orientation = poLandscape;
    AjustarLargura();
    qrlFim->Width = Page.WidthPx();
    SetTitulo(QStringLiteral("Relatório de Auxílio ao Balanço"));
    UsarTransacaoRO(qryDados);

    constexpr qreal fonte = 10;
    const auto campo = [this](const char* Nome) -> TField& { return qryDados.FieldByName(QLatin1String(Nome)); };
    const auto texto = [this](const char* Nome) { return ule::TextoDe(qryDados, Nome); };
    const auto quant = [campo](const char* Nome) {
        return [campo, Nome] {
            TField& f = campo(Nome);
            return f.IsNull() ? QString() : FormatFloat(QStringLiteral("#,##0.###"), f.AsFloat());
        };
    };

    qrgLocalizacao = AddGroup(
        QStringLiteral("qrgLocalizacao"), [campo] { return campo("ALOCALIZACAO").AsString().trimmed(); }, nullptr);
    qrgLocalizacao->Header->Height = 20;
    TQRLabel* local = qrgLocalizacao->Header->AddLabel(QString(), 0, 2, 600);
    local->Font = FonteRelatorio(fonte + 1, true);
    local->OnPrint = [campo](TQRCustomLabel&, QString& V) {
        const QString l = campo("ALOCALIZACAO").AsString().trimmed();
        V = QStringLiteral("Localização: ") + (l.isEmpty() ? QStringLiteral("(sem localização)") : l);
    };

    ule::Coluna(*qrbColumnHeader, 2, *qrbDetail, {"Código", 0, 70}, texto("ACODPRODUTO"), fonte);
    ule::Coluna(*qrbColumnHeader, 2, *qrbDetail, {"Referência", 72, 100}, texto("AREFERENCIA"), fonte);
    ule::Coluna(*qrbColumnHeader, 2, *qrbDetail, {"Cód Barras", 174, 110}, texto("ACODBARRAS"), fonte);
    ule::Coluna(*qrbColumnHeader, 2, *qrbDetail, {"Descrição", 286, 290}, texto("ADESCRICAO"), fonte);
    ule::Coluna(*qrbColumnHeader, 2, *qrbDetail, {"Marca", 578, 120}, texto("DESC_MARCA"), fonte);
    qrlEstoque = ule::Coluna(*qrbColumnHeader, 2, *qrbDetail, {"Estoque", 700, 70, Qt::AlignRight}, quant("QUANT_ESTOQ"),
                        fonte);
    qrlEstoqueTitulo = static_cast<TQRLabel*>(qrbColumnHeader->Controls().back().get());
    ule::Coluna(*qrbColumnHeader, 2, *qrbDetail, {"Un.", 774, 28}, texto("AUNIDADE"), fonte);
    qrlContagem = ule::Coluna(*qrbColumnHeader, 2, *qrbDetail, {"1ª Contagem", 804, 86, Qt::AlignRight},
                         quant("QUANT_CONT"), fonte);
    qrlContagemTitulo = static_cast<TQRLabel*>(qrbColumnHeader->Controls().back().get());
    ule::Coluna(*qrbColumnHeader, 2, *qrbDetail, {"Qtde Cont.", 900, 100, Qt::AlignRight},
           [] { return QStringLiteral("___________"); }, fonte);
}

void TqrAuxilioAoBalanco::Preparar(const QVariant& Setor, bool ImprimirEstoque, bool SomenteDiferencas,
                                   bool Conferencia) {
    qryDados.Close();
    // The current company's products and their stock rows of that company:
    // a product code repeats in every company's registry.
    QStringList sql{
        QStringLiteral("select coalesce(p.alocalizacao, '') alocalizacao, p.acodproduto, p.areferencia, p.acodbarras, "
                       "coalesce(nullif(trim(p.marca), ''), m.descricao) desc_marca, p.adescricao, "
                       "(pe.nestoqatual + pe.nestoqreserv) quant_estoq, p.aunidade, pe.quant_cont"),
        QStringLiteral("from produtos p"),
        QStringLiteral("  left join marcas m on (p.marca_id = m.id)"),
        QStringLiteral("  left join produtos_estoque pe on (p.acodproduto = pe.acodproduto and pe.acodempresa = "
                       "p.acodempresa and setor_id = :setor_id)"),
        QStringLiteral("where p.lbalanco = 'T'"),
        QStringLiteral("  and p.acodempresa = :acodempresa"),
    };
    if (SomenteDiferencas) sql << QStringLiteral(" and (pe.nestoqatual + pe.nestoqreserv) <> pe.quant_cont");
    sql << QStringLiteral("order by 1, 2");
    qryDados.SQL().SetText(sql.join(u'\n'));
    const bool romaneio = Config && Config->GetPermiteEmissaoRomaneio();
    qryDados.ParamByName(QStringLiteral("setor_id"))
        .SetAsInteger(VarIsClear(Setor) ? (romaneio ? 1001 : 1) : Setor.toInt());
    qryDados.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    SetTitulo(Conferencia ? QStringLiteral("Relatório de Auxílio ao Balanço (Conferência)")
                          : QStringLiteral("Relatório de Auxílio ao Balanço"));
    qrlEstoque->Enabled = qrlEstoqueTitulo->Enabled = ImprimirEstoque;
    qrlContagem->Enabled = qrlContagemTitulo->Enabled = Conferencia;
}

void TqrAuxilioAoBalanco::Imprimir(const QVariant& Setor, bool ImprimirEstoque, bool SomenteDiferencas,
                                   bool Conferencia) {
    TqrAuxilioAoBalanco relatorio;
    relatorio.Preparar(Setor, ImprimirEstoque, SomenteDiferencas, Conferencia);
    VisualizarNaImpressoraRelatorios(relatorio);
}
