#include "repListagensTributarias.h"

#include <DB.h>
#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <uUtilidadesImpressao.h>

namespace repListagensTributarias_impl {

using namespace uListagensTributarias;

const QColor Cinza = QColor(0xE2, 0xE2, 0xE2);  // the listings' light grey (14869218)

struct TTextoNCM {
    const char* Titulo;
    qreal Left, Width;
    std::function<QString()> Texto;
    bool Direita = false;
};

// The NCM line's texts on Banda and, at TopoTitulo of the column header,
// their titles; Negrito for the line heading an NCM's products.
std::vector<TQRCustomLabel*> LinhaNCM(TQRBand& Banda, TQRBand& Titulos, qreal TopoTitulo, bool Negrito,
                                      std::initializer_list<TTextoNCM> Textos) {
    std::vector<TQRCustomLabel*> l;
    for (const TTextoNCM& t : Textos) {
        TQRLabel* titulo = Titulos.AddLabel(QString::fromUtf8(t.Titulo), t.Left, TopoTitulo, t.Width);
        titulo->Font = FonteRelatorio(9, true);
        TQRExpr* e = Banda.AddExpr(TQRExpression([f = t.Texto] { return QVariant(f()); }), t.Left, 1, t.Width);
        e->Font = FonteRelatorio(9, Negrito);
        if (t.Direita) titulo->Alignment = e->Alignment = Qt::AlignRight;
        l.push_back(e);
    }
    return l;
}

// A group per NCM code whose header carries the NCM line, grey.
TQRBand* GrupoNCM(TqrListagemVendas& R, TDataSet& Dados) {
    TQRGroup* g = R.AddGroup(QStringLiteral("qrgNCM"), [&Dados] { return Dados.FieldByName(QStringLiteral("CODIGO")).Value(); },
                             nullptr);
    g->Header->Height = 18;
    g->Header->Color = Cinza;
    g->ReprintOnNewPage = true;
    return g->Header;
}

// Red where the rate contradicts its CST: PIS at Pis, COFINS at Cofins of
// the line's texts.
void PintarAliquotas(const std::vector<TQRCustomLabel*>& L, size_t Pis, size_t Cofins, TDataSet& D) {
    const auto cor = [&D](const char* Cst, const char* Aliq) {
        return AliquotaInconsistente(D.FieldByName(QLatin1String(Cst)).AsString(),
                                     D.FieldByName(QLatin1String(Aliq)).AsFloat())
                   ? QColor(Qt::red)
                   : QColor(Qt::black);
    };
    L[Pis]->Color = cor("CODIGO_CST_PIS", "PERC_PIS");
    L[Cofins]->Color = cor("CODIGO_CST_COFINS", "PERC_COFINS");
}

void SubTitulo(TQRBand& Banda, const char* Texto, qreal Left, qreal Width) {
    TQRLabel* t = Banda.AddLabel(QLatin1String(Texto), Left, 2, Width);
    t->Font = FonteRelatorio(9, true);
    t->Alignment = Qt::AlignHCenter;
}

}  // namespace repListagensTributarias_impl

using namespace repListagensTributarias_impl;

TqrListagemNCM::TqrListagemNCM(int TipoRel) : TqrListagemVendas(false) {
    qrbInfoComplementar->Enabled = false;  // a registry listing: no period
    UsarTransacaoRO(qryResumo);
    const bool analitico = FAnalitico = TipoRel == 1;
    const auto texto = [this](const char* Campo) { return [this, Campo] { return Texto(Campo).trimmed(); }; };
    const auto aliquota = [this](const char* Campo) {
        return [this, Campo] { return TextoAliquotaPisCofins(qryDados.FieldByName(QLatin1String(Campo)).AsFloat()); };
    };
    SubTitulo(*qrbColumnHeader, "PIS", 360, 110);
    SubTitulo(*qrbColumnHeader, "COFINS", 474, 110);
    TQRBand& linha = analitico ? *GrupoNCM(*this, qryDados) : *qrbDetail;
    FTextosNCM = LinhaNCM(linha, *qrbColumnHeader, 18, analitico,
                          {{"Código", 0, 70, texto("CODIGO")},
                           {"Descrição", 72, 286, texto("DESCRICAO")},
                           {"CST", 360, 40, texto("CODIGO_CST_PIS")},
                           {"Aliq", 402, 66, aliquota("PERC_PIS"), true},
                           {"CST", 474, 40, texto("CODIGO_CST_COFINS")},
                           {"Aliq", 516, 66, aliquota("PERC_COFINS"), true},
                           {"CEST", 590, 60, texto("CEST")},
                           {"Oficial", 654, 60, [this] {
                                return Texto("TABELA_OFICIAL").trimmed() == QLatin1String("T") ? QStringLiteral("Sim")
                                                                                                : QStringLiteral("Não");
                            }}});
    if (analitico) {
        linha.BeforePrint = [this](TQRBand&, bool&) { PintarNCM(); };
        CriarColunas({{"Código", "ACODPRODUTO", 16, 80},
                      {"Referência", "AREFERENCIA", 98, 110},
                      {"Descrição Produto", "ADESCRICAO", 210, 330},
                      {"CEST", "CEST_PRODUTO", 542, 60},
                      {"EAN", nullptr, 604, 110, nullptr, false,
                       [this] {
                           // A shorter code is an internal one, not a GTIN.
                           const QString ean = Texto("ACODBARRAS").trimmed();
                           return ean.size() < 13 ? QString() : ean;
                       }}},
                     34);
    } else {
        qrbColumnHeader->Height = 35;
    }
    // The combinations under the count, in the listings' fixed font so the
    // formatted columns line up.
    qrbSummary->Height = 40;
    FResumo = qrbSummary->AddMemo({}, 0, 22, Page.WidthPx(), 16);
    FResumo->Font = FonteRelatorio(11);
    FResumo->AutoStretch = true;
}

uRelVendas::TConsulta TqrListagemNCM::Consulta() const { return ListagemNCM(Opcoes); }

void TqrListagemNCM::qrGenericoBeforePrint(bool& PrintReport) {
    TqrListagemVendas::qrGenericoBeforePrint(PrintReport);
    const uRelVendas::TConsulta c = CombinacoesCstNCM(Opcoes);
    qryResumo.Close();
    qryResumo.SQL().SetText(c.SQL);
    for (auto it = c.Parametros.cbegin(); it != c.Parametros.cend(); ++it) qryResumo.ParamByName(it.key()).SetValue(*it);
    QStringList linhas;
    for (qryResumo.Open(); !qryResumo.Eof(); qryResumo.Next()) {
        if (linhas.isEmpty())
            linhas << QStringLiteral("Resumo dos códigos CST listados")
                   << LinhaResumoCst(QStringLiteral("CST PIS"), QStringLiteral("% PIS"), QStringLiteral("CST COF"),
                                     QStringLiteral("% COF"));
        linhas << LinhaResumoCst(qryResumo.Fields()[0].AsString().trimmed(),
                                 TextoAliquotaPisCofins(qryResumo.Fields()[1].AsFloat()),
                                 qryResumo.Fields()[2].AsString().trimmed(),
                                 TextoAliquotaPisCofins(qryResumo.Fields()[3].AsFloat()));
    }
    qryResumo.Close();
    FResumo->Lines = linhas;
}

void TqrListagemNCM::qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) {
    // An NCM without active products heads no product line.
    if (FAnalitico && qryDados.FieldByName(QStringLiteral("ACODPRODUTO")).IsNull()) PrintBand = false;
    TqrListagemVendas::qrbDetailBeforePrint(Sender, PrintBand);
    if (!FAnalitico) PintarNCM();
}

void TqrListagemNCM::PintarNCM() {
    PintarAliquotas(FTextosNCM, 3, 5, qryDados);
    FTextosNCM[7]->Color = Texto("TABELA_OFICIAL").trimmed() == QLatin1String("T") ? QColor(Qt::black) : QColor(Qt::red);
}

void TqrListagemNCM::Exibir(const QString& Filtro, bool ApenasLigadosProdutos, int Ordem, int TipoRel,
                            int TipoCadastro) {
    TqrListagemNCM rel(TipoRel);
    rel.Opcoes = {Filtro, ApenasLigadosProdutos, Ordem, TipoRel, TipoCadastro};
    rel.SetTitulo(TituloListagemNCM(ApenasLigadosProdutos));
    ExibirRelatorio(rel);
}

// ---------------------------------------------------------------------------------------------------------------

TqrListagemProdParamTrib::TqrListagemProdParamTrib() : TqrListagemVendas(true) {
    // The band of the period carries the filters instead.
    qrlPeriodo->OnPrint = [this](TQRCustomLabel&, QString& Valor) { Valor = FRotulo; };
    qrlPeriodo->Font = FonteRelatorio(9, true);
    const auto texto = [this](const char* Campo) { return [this, Campo] { return Texto(Campo).trimmed(); }; };
    const auto aliquota = [this](const char* Campo) {
        return [this, Campo] { return TextoAliquotaPisCofins(qryDados.FieldByName(QLatin1String(Campo)).AsFloat()); };
    };
    const auto numero = [this](const char* Campo) {
        return [this, Campo] { return FormatFloat(QStringLiteral("0.##"), qryDados.FieldByName(QLatin1String(Campo)).AsFloat()); };
    };
    TQRBand& ncm = *GrupoNCM(*this, qryDados);
    FTextosNCM = LinhaNCM(ncm, *qrbColumnHeader, 2, true,
                          {{"Cód. NCM", 0, 80, texto("CODIGO")},
                           {"Descrição", 82, 420, texto("DESCRICAO")},
                           {"CST PIS", 520, 60, texto("CODIGO_CST_PIS")},
                           {"% PIS", 582, 70, aliquota("PERC_PIS"), true},
                           {"CST COF", 664, 60, texto("CODIGO_CST_COFINS")},
                           {"% COF", 726, 70, aliquota("PERC_COFINS"), true}});
    ncm.BeforePrint = [this](TQRBand&, bool&) { PintarAliquotas(FTextosNCM, 3, 5, qryDados); };
    CriarColunas({{"Cód. Produto", "ACODPRODUTO", 16, 80},
                  {"Referência", "AREFERENCIA", 98, 100},
                  {"Descrição Produto", "ADESCRICAO", 200, 300},
                  {"CST ICMS", "CST_ICMS", 502, 56},
                  {"Tributação", nullptr, 560, 100, nullptr, false,
                   [this] { return TextoTributacao(Texto("ALEGENDAALIQUOTA")); }},
                  {"%ICMS", nullptr, 662, 50, nullptr, true, [numero] { return TextoAliquotaIcms(numero("NICMSVENDA")()); }},
                  {"Pos.", "APOSICAOALIQUOTA", 720, 34},
                  {"Aliq ECF", nullptr, 756, 60, nullptr, true,
                   [this, numero] {
                       return qryDados.FieldByName(QStringLiteral("ALIQ_ECF")).IsNull()
                                  ? QString()
                                  : TextoAliquotaIcms(numero("ALIQ_ECF")());
                   }},
                  {"Fator Red", "NFATORREDUCAO", 820, 70, "##0.00", true},
                  {"% MVA", "NAGREGADO", 894, 70, "##0.00", true}},
                 20);
}

uRelVendas::TConsulta TqrListagemProdParamTrib::Consulta() const {
    return ListagemProdParamTrib(Param, FRotulo);
}

void TqrListagemProdParamTrib::qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) {
    TqrListagemVendas::qrbDetailBeforePrint(Sender, PrintBand);
    const QColor cor = ProdutoInconsistente(Texto("CST_ICMS"), Texto("ALEGENDAALIQUOTA"),
                                            qryDados.FieldByName(QStringLiteral("NICMSVENDA")).AsFloat(),
                                            qryDados.FieldByName(QStringLiteral("NFATORREDUCAO")).AsFloat())
                           ? QColor(Qt::red)
                           : QColor(Qt::black);
    for (TQRCustomLabel* l : TextosDetalhe()) l->Color = cor;
}

void TqrListagemProdParamTrib::Executar(const QVariant& Parametros) {
    TqrListagemProdParamTrib rel;
    rel.SetTitulo(QStringLiteral("LISTAGEM DE PRODUTOS E PARAMETROS TRIBUTARIOS"));
    rel.Param = uListagensTributarias::TParamProdTrib::DeParametros(Parametros);
    ExibirRelatorio(rel);
}

// ---------------------------------------------------------------------------------------------------------------

TqrResumoPisCofinsPorNCM::TqrResumoPisCofinsPorNCM() : TqrListagemVendas(true) {
    const auto unica = [this](const char* Campo) { return [this, Campo] { return FRepetido ? QString() : Texto(Campo).trimmed(); }; };
    SubTitulo(*qrbColumnHeader, "PIS", 430, 280);
    SubTitulo(*qrbColumnHeader, "COFINS", 720, 280);
    CriarColunas({{"NCM", nullptr, 0, 70, nullptr, false, unica("CODIGO")},
                  {"Descrição", nullptr, 72, 310, nullptr, false, unica("DESCRICAO")},
                  {"CST", "CST", 390, 34},
                  {"Base Cálculo", "VR_BASE_PIS", 430, 110, "##,###,##0.00", true},
                  {"Alíq%", "ALIQ_PIS", 544, 56, "##0.00", true},
                  {"Valor", "VR_PIS", 604, 106, "##,###,##0.00", true},
                  {"Base Cálculo", "VR_BASE_COFINS", 720, 110, "##,###,##0.00", true},
                  {"Alíq%", "ALIQ_COFINS", 834, 56, "##0.00", true},
                  {"Valor", "VR_COFINS", 894, 106, "##,###,##0.00", true}},
                 18);
    CriarTotais(QStringLiteral("Totais:"),
                {{"VR_BASE_PIS", 430, 110}, {"VR_PIS", 604, 106}, {"VR_BASE_COFINS", 720, 110}, {"VR_COFINS", 894, 106}},
                300);
}

uRelVendas::TConsulta TqrResumoPisCofinsPorNCM::Consulta() const { return ResumoPisCofinsPorNCM(DataIni, DataFin); }

void TqrResumoPisCofinsPorNCM::qrGenericoBeforePrint(bool& PrintReport) {
    FUltimoNCM.clear();
    FCinza = false;
    TqrListagemVendas::qrGenericoBeforePrint(PrintReport);
}

void TqrResumoPisCofinsPorNCM::qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) {
    TqrListagemVendas::qrbDetailBeforePrint(Sender, PrintBand);
    const QString ncm = Texto("CODIGO");
    FRepetido = ncm == FUltimoNCM;
    if (!FRepetido) FCinza = !FCinza;
    FUltimoNCM = ncm;
    Sender.Color = FCinza ? Cinza : QColor(Qt::white);
}

void TqrResumoPisCofinsPorNCM::Executar(IPeriodoPtr Periodo, const QVariant&) {
    TqrResumoPisCofinsPorNCM rel;
    rel.SetTitulo(QStringLiteral("RESUMO DE DOCUMENTOS FISCAIS POR NCM E CST (PIS/COFINS)"));
    rel.DataIni = Periodo ? VarToDateTime(Periodo->GetDataInicial()) : Date();
    rel.DataFin = Periodo ? VarToDateTime(Periodo->GetDataFinal()) : Date();
    ExibirRelatorio(rel);
}
