#include "repResumoVendas.h"

#include <DB.h>
#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <uUtilidadesImpressao.h>

#include <dmFornecedores.h>
#include <dmMarcas.h>
#include <dmProdClasses.h>

#include <cmath>

TqrResumoVendas::TqrResumoVendas(uResumoVendas::TDimensao Dimensao) : FDimensao(Dimensao) {
    const uResumoVendas::TDefinicao& d = uResumoVendas::Definicao(Dimensao);
    SetTitulo(QString::fromUtf8(d.Titulo));
    qrlCodigo->Caption = QString::fromUtf8(d.LegendaCodigo);
    qrlDescricao->Caption = QString::fromUtf8(d.LegendaDescricao);
    SetNotaGrafico(d.Observacao ? QString::fromUtf8(d.Observacao)
                                : QString::fromUtf8("# A coluna Quant refere-se à quantidade de vezes que um produto "
                                                    "foi vendido"));
}

uResumoVendas::TFiltros TqrResumoVendas::Filtros() const {
    return {uResumoVendas::CodigoFiltro(Vendedor()), uResumoVendas::CodigoFiltro(Corretor())};
}

QString TqrResumoVendas::ObterSQLTotal() const { return uResumoVendas::SQLTotal(FDimensao, Filtros()); }

QString TqrResumoVendas::ObterSQLDados() const { return uResumoVendas::SQLDados(FDimensao, Filtros()); }

void TqrResumoVendas::AtribuirParametros(TParams& Params) { uResumoVendas::AtribuirParametros(Params, Filtros()); }

void TqrResumoVendas::Executar(IPeriodoPtr Periodo, const QVariant& Filtros) {
    const QVariantList f = Filtros.toList();
    SetVendedor(f.value(0));
    SetCorretor(f.value(1));
    SetDataIni(Periodo ? Periodo->GetDataInicial() : QVariant());
    SetDataFin(Periodo ? Periodo->GetDataFinal() : QVariant());
    ExibirRelatorio(*this);
}

TqrResumoVendasPorVendedor::TqrResumoVendasPorVendedor() : TqrResumoVendas(uResumoVendas::TDimensao::Vendedor) {
    // The name narrows to make room for the average, left of "Quant".
    qrlDescricao->Width = 190;
    qdbtDescricao->Width = 190;
    TQRLabel* titulo = qrbColumnHeader->AddLabel(QString::fromUtf8("Valor Médio"), 296, 2, 104);
    titulo->Font = FonteRelatorio(10, true);
    titulo->Alignment = Qt::AlignRight;
    TQRExpr* medio = qrbDetail->AddExpr(TQRExpression([this] {
                                            return QVariant(ValorMedio(
                                                qryDados.FieldByName(QStringLiteral("VALOR")).AsCurrency(),
                                                qryDados.FieldByName(QStringLiteral("QUANT")).AsFloat()));
                                        }),
                                        296, 1, 104);
    medio->Font = FonteRelatorio(10);
    medio->Alignment = Qt::AlignRight;

    const qreal topo = AbrirLinhaResumo(18);
    TQRLabel* rotulo = qrbSummary->AddLabel(QString::fromUtf8("Média:"), 100, topo, 190);
    rotulo->Font = FonteRelatorio(10, true);
    const auto media = [this, topo](qreal Left, qreal Width, bool Valor) {
        TQRExpr* e = qrbSummary->AddExpr(TQRExpression([this, Valor]() -> QVariant {
                                             const int n = Linhas();
                                             return Valor ? FormatFloat(QStringLiteral("##,###,##0.00"),
                                                                        n ? SomaValor().ToDouble() / n : 0)
                                                          : FormatFloat(QStringLiteral("0"), n ? SomaQuant() / n : 0);
                                         }),
                                         Left, topo, Width);
        e->Font = FonteRelatorio(10, true);
        e->Alignment = Qt::AlignRight;
    };
    media(406, 60, false);
    media(472, 110, true);
}

QString TqrResumoVendasPorVendedor::ValorMedio(::Currency Valor, double Quant) {
    if (std::abs(Quant) < 0.0001) return QStringLiteral("(ERRO)");
    return FormatFloat(QStringLiteral(",0.00"), Valor.ToDouble() / Quant);
}

TqrResumoVendasPorProduto::TqrResumoVendasPorProduto() : TqrResumoVendas(uResumoVendas::TDimensao::Produto) {
    // The description narrows to make room for the reference.
    qrlDescricao->Left = 196;
    qrlDescricao->Width = 204;
    qdbtDescricao->Left = 196;
    qdbtDescricao->Width = 204;
    TQRLabel* titulo = qrbColumnHeader->AddLabel(QString::fromUtf8("Referência"), 100, 2, 92);
    titulo->Font = FonteRelatorio(10, true);
    TQRDBText* referencia = qrbDetail->AddDBText(qryDados, QStringLiteral("REFERENCIA"), 100, 1, 92);
    referencia->Font = FonteRelatorio(10);
}

void TqrResumoVendasPorProduto::Executar(IPeriodoPtr Periodo, const QVariant& Filtros) {
    const QVariantList f = Filtros.toList();
    FGrupo = f.value(2);
    FSubgrupo = f.value(3);
    FFabricante = f.value(4);
    FMarca = f.value(5);
    FTipoProduto = f.value(6).toInt();
    TqrResumoVendas::Executar(std::move(Periodo), Filtros);
}

uResumoVendas::TFiltros TqrResumoVendasPorProduto::Filtros() const {
    uResumoVendas::TFiltros f = TqrResumoVendas::Filtros();
    f.Grupo = uResumoVendas::CodigoFiltro(FGrupo);
    f.Subgrupo = uResumoVendas::CodigoFiltro(FSubgrupo);
    f.Fabricante = uResumoVendas::CodigoFiltro(FFabricante);
    f.Marca = uResumoVendas::CodigoFiltro(FMarca);
    f.TipoProduto = FTipoProduto;
    return f;
}

QStringList TqrResumoVendasPorProduto::DescreverFiltros() const {
    QStringList f = TqrResumoVendas::DescreverFiltros();
    const struct {
        const QVariant& Codigo;
        const char* Formato;
        bool (*Nome)(int, QString&);
    } filtros[] = {{FGrupo, "Grupo: %s-%s", &TProdClasses::ObterDescricao},
                   {FSubgrupo, "Subgrupo: %s-%s", &TProdSubClasses::ObterDescricao},
                   {FFabricante, "Fabricante: %s-%s", &TFornecedores::ObterNome},
                   {FMarca, "Marca: %s-%s", &TMarcas::ObterDescricao}};
    for (const auto& i : filtros) {
        const QVariant codigo = uResumoVendas::CodigoFiltro(i.Codigo);
        QString nome;
        if (codigo.isNull() || !i.Nome(codigo.toInt(), nome)) continue;
        f << Format(QString::fromLatin1(i.Formato), {i.Codigo.toString(), nome});
    }
    if (FTipoProduto == 1) f << QStringLiteral("Tipo: Mercadorias");
    if (FTipoProduto == 2) f << QString::fromUtf8("Tipo: Serviços");
    return f;
}
