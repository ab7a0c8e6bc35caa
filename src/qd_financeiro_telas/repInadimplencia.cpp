#include "repInadimplencia.h"

#include <DB.h>
#include <DateUtils.h>
#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmContasReceber.h>
#include <uCamposRelatorios.h>
#include <uInadimplencia.h>
#include <uUtilidadesImpressao.h>

namespace repInadimplencia_impl {

const QString MascaraInad = QStringLiteral("###,###,##0.00");
constexpr qreal FonteInad = 9;

QString DinheiroInad(Currency Valor) { return FormatCurr(MascaraInad, Valor); }

// The statement of the rules in the report's query, its values bound.
void PrepararInad(TztIBQuery& Query, const TConsultaTitulos& Consulta) {
    Query.Close();
    Query.SQL().SetText(Consulta.SQL);
    for (auto it = Consulta.Parametros.cbegin(); it != Consulta.Parametros.cend(); ++it)
        Query.ParamByName(it.key()).SetValue(*it);
}

TQRLabel* RotuloInad(TQRBand& Banda, const QString& Texto, qreal Esquerda, qreal Topo, qreal Largura,
                     bool Direita = false, bool Negrito = true) {
    TQRLabel* l = Banda.AddLabel(Texto, Esquerda, Topo, Largura);
    l->Font = FonteRelatorio(FonteInad, Negrito);
    if (Direita) l->Alignment = Qt::AlignRight;
    return l;
}

// A figure worked out while printing, asked for each time it prints.
TQRLabel* FiguraInad(TQRBand& Banda, qreal Esquerda, qreal Topo, qreal Largura, std::function<QString()> Texto,
                     bool Negrito = false) {
    TQRLabel* l = RotuloInad(Banda, QString(), Esquerda, Topo, Largura, true, Negrito);
    l->OnPrint = [Texto = std::move(Texto)](TQRCustomLabel&, QString& V) { V = Texto(); };
    return l;
}

TQRDBText* CampoInad(TQRBand& Banda, TDataSet& Dados, const char* Nome, qreal Esquerda, qreal Topo, qreal Largura,
                     const QString& Formato = {}, bool Negrito = false) {
    TQRDBText* t = Banda.AddDBText(Dados, QLatin1String(Nome), Esquerda, Topo, Largura);
    t->Font = FonteRelatorio(FonteInad, Negrito);
    t->Mask = Formato;
    if (Formato.contains(QLatin1Char('0'))) t->Alignment = Qt::AlignRight;
    return t;
}

// A listing in landscape, its end mark across the page.
void PaisagemInad(TqrGenHeader& Relatorio) {
    Relatorio.Page.Orientation = poLandscape;
    Relatorio.AjustarLargura();
}

}  // namespace repInadimplencia_impl

using namespace repInadimplencia_impl;

// ---- Delinquency by customer -------------------------------------------------

TqrInadimplencia::TqrInadimplencia() {
    PaisagemInad(*this);
    qrlFim->Width = Page.WidthPx();
    DataSet = &qryDados;
    const qreal w = Page.WidthPx();
    const auto x = [w](double Fracao) { return Fracao * w; };

    qrbColumnHeader->Height = 34;
    const struct {
        const char* Titulo;
        double Esquerda, Largura;
        bool Direita;
        int Linha;
    } titulos[] = {{"Código", 0, 0.06, false, 0},       {"Nome do Cliente", 0.07, 0.33, false, 0},
                   {"CPF/CNPJ", 0.41, 0.13, false, 0},  {"Fone", 0.55, 0.11, false, 0},
                   {"E-mail", 0.67, 0.22, false, 0},    {"Situação", 0.90, 0.10, false, 0},
                   {"Documento", 0.03, 0.14, false, 1}, {"Vendedor", 0.18, 0.20, false, 1},
                   {"Emissão", 0.39, 0.08, false, 1},   {"Vencto", 0.48, 0.08, false, 1},
                   {"Dias", 0.57, 0.05, true, 1},       {"Valor Titulo", 0.63, 0.11, true, 1},
                   {"Jrs/Multa", 0.75, 0.11, true, 1},  {"Valor Total", 0.87, 0.12, true, 1}};
    for (const auto& t : titulos)
        RotuloInad(*qrbColumnHeader, QString::fromUtf8(t.Titulo), x(t.Esquerda), 1 + 16 * t.Linha, x(t.Largura),
                   t.Direita);

    TQRBand* rodape = AddBand(rbGroupFooter, 20, QStringLiteral("qrbTotalCliente"));
    TQRGroup* g = AddGroup(
        QStringLiteral("qrgCliente"), [this] { return qryDados.FieldByName(QStringLiteral("CLIENTE_ID")).Value(); },
        rodape);
    g->Header->Height = 18;
    g->Header->BeforePrint = [this](TQRBand&, bool&) { FCliente = {}; };
    CampoInad(*g->Header, qryDados, "CLIENTE_ID", x(0), 2, x(0.06), QStringLiteral("000000"), true)->Alignment =
        Qt::AlignLeft;
    CampoInad(*g->Header, qryDados, "NOME_CLIENTE", x(0.07), 2, x(0.33), {}, true);
    CampoInad(*g->Header, qryDados, "CPF_CNPJ", x(0.41), 2, x(0.13), {}, true)->OnPrint =
        [](TQRCustomLabel&, QString& V) { V = TInadimplencia::CpfCnpj(V); };
    CampoInad(*g->Header, qryDados, "AFONE", x(0.55), 2, x(0.11), {}, true);
    CampoInad(*g->Header, qryDados, "EMAIL", x(0.67), 2, x(0.22), {}, true);
    CampoInad(*g->Header, qryDados, "SITUACAO", x(0.90), 2, x(0.10), {}, true);

    CampoInad(*qrbDetail, qryDados, "DOCUMENTO", x(0.03), 1, x(0.14));
    CampoInad(*qrbDetail, qryDados, "NOME_VENDEDOR", x(0.18), 1, x(0.20));
    CampoInad(*qrbDetail, qryDados, "DATA_EMISSAO", x(0.39), 1, x(0.08), QStringLiteral("dd/mm/yyyy"))->Alignment =
        Qt::AlignLeft;
    CampoInad(*qrbDetail, qryDados, "DATA_VENCTO", x(0.48), 1, x(0.08), QStringLiteral("dd/mm/yyyy"))->Alignment =
        Qt::AlignLeft;
    FiguraInad(*qrbDetail, x(0.57), 1, x(0.05), [this] { return QString::number(FDias); });
    CampoInad(*qrbDetail, qryDados, "VALOR_NOMINAL", x(0.63), 1, x(0.11), MascaraInad);
    FiguraInad(*qrbDetail, x(0.75), 1, x(0.11), [this] { return DinheiroInad(FEncargos); });
    FiguraInad(*qrbDetail, x(0.87), 1, x(0.12), [this] { return DinheiroInad(FAberto); });

    const auto totais = [&](TQRBand& Banda, qreal Topo, const TSomas& Somas) {
        RotuloInad(Banda, QStringLiteral("TOTAIS:"), x(0.48), Topo, x(0.14));
        FiguraInad(
            Banda, x(0.63), Topo, x(0.11), [&Somas] { return DinheiroInad(Somas.Nominal); }, true);
        FiguraInad(
            Banda, x(0.75), Topo, x(0.11), [&Somas] { return DinheiroInad(Somas.Encargos); }, true);
        FiguraInad(
            Banda, x(0.87), Topo, x(0.12), [&Somas] { return DinheiroInad(Somas.Total); }, true);
    };
    totais(*rodape, 2, FCliente);
    rodape->AddShape(qrsHorLine, x(0.48), 0, x(0.52), 1);
    qrbSummary->Height = 40;
    totais(*qrbSummary, 22, FGeral);
}

void TqrInadimplencia::qrGenericoBeforePrint(bool& PrintReport) {
    FCliente = FGeral = {};
    PrepararInad(qryDados, TInadimplencia::PorCliente(Vendedor, Cliente));
    TqrCustomListagem::qrGenericoBeforePrint(PrintReport);
}

void TqrInadimplencia::qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) {
    TqrCustomListagem::qrbDetailBeforePrint(Sender, PrintBand);
    if (!PrintBand) return;
    Currency juros, multa;
    TContasReceber::CalcularJurosMultaDoRegistro(qryDados, FDias, juros, multa, FAberto);
    FEncargos = juros + multa;
    // The total owed is the open value each line prints, so the totals are
    // the sums of the lines even where a title carries a discount.
    const Currency nominal = qryDados.FieldByName(QStringLiteral("VR_ABERTO")).AsCurrency();
    for (TSomas* s : {&FCliente, &FGeral}) {
        s->Nominal += nominal;
        s->Encargos += FEncargos;
        s->Total += FAberto;
    }
}

void TqrInadimplencia::Executar(const QVariant& Vendedor, const QVariant& Cliente) {
    TqrInadimplencia rel;
    rel.SetTitulo(QString::fromUtf8("RELATÓRIO DE INADIMPLÊNCIA NO PERÍODO"));
    rel.Vendedor = Vendedor;
    rel.Cliente = Cliente;
    ExibirRelatorio(rel, true);
}

// ---- Monthly delinquency -----------------------------------------------------

TqrInadimplenciaAnual::TqrInadimplenciaAnual() {
    DataSet = &qryDados;
    const qreal w = Page.WidthPx();
    LinhaPeriodo(*QRBand1->ChildBand(), w,
                 [this] { return TextoPeriodo(QVariant::fromValue(DataIni), QVariant::fromValue(DataFin)); });
    const struct {
        const char* Titulo;
        qreal Esquerda, Largura;
    } colunas[] = {{"Mês/Ano", 0, 140},
                   {"Valor a Receber", 150, 170},
                   {"Valor Não Recebido", 330, 170},
                   {"Inadimplência", 510, 150}};
    TQRBand* cabecalho = AddBand(rbColumnHeader, 19, QStringLiteral("qrbColumnHeader"));
    cabecalho->Color = QColor(200, 200, 200);
    for (const auto& c : colunas)
        RotuloInad(*cabecalho, QString::fromUtf8(c.Titulo), c.Esquerda, 2, c.Largura, c.Esquerda > 0);

    // Only works the figures out: the months print in their footers.
    TQRBand* detalhe = AddBand(rbDetail, 0, QStringLiteral("qrbDetail"));
    detalhe->BeforePrint = [this](TQRBand&, bool&) {
        FMes = TInadimplencia::RotuloMes(qryDados.FieldByName(QStringLiteral("MES")).AsInteger(),
                                         qryDados.FieldByName(QStringLiteral("ANO")).AsInteger());
        Currency receber, naoRecebido;
        TInadimplencia::ValoresDoTitulo(qryDados, receber, naoRecebido);
        for (TSomas* s : {&FDoMes, &FGeral}) {
            s->AReceber += receber;
            s->NaoRecebido += naoRecebido;
        }
    };
    const auto linha = [&](TQRBand& Banda, std::function<QString()> Mes, const TSomas& Somas, bool Negrito) {
        FiguraInad(Banda, colunas[0].Esquerda, 2, colunas[0].Largura, std::move(Mes), Negrito)->Alignment =
            Qt::AlignLeft;
        FiguraInad(
            Banda, colunas[1].Esquerda, 2, colunas[1].Largura, [&Somas] { return DinheiroInad(Somas.AReceber); },
            Negrito);
        FiguraInad(
            Banda, colunas[2].Esquerda, 2, colunas[2].Largura, [&Somas] { return DinheiroInad(Somas.NaoRecebido); },
            Negrito);
        FiguraInad(
            Banda, colunas[3].Esquerda, 2, colunas[3].Largura,
            [&Somas] { return TInadimplencia::Taxa(Somas.AReceber, Somas.NaoRecebido); }, Negrito);
    };
    TQRBand* mes = AddBand(rbGroupFooter, 18, QStringLiteral("qrbMes"));
    linha(
        *mes, [this] { return FMes; }, FDoMes, false);
    mes->AfterPrint = [this](TQRBand&, bool) { FDoMes = {}; };
    AddGroup(
        QStringLiteral("qrgMes"),
        [this] {
            return qryDados.FieldByName(QStringLiteral("ANO")).AsInteger() * 100 +
                   qryDados.FieldByName(QStringLiteral("MES")).AsInteger();
        },
        mes)
        ->Header->Height = 0;
    TQRBand* sumario = AddBand(rbSummary, 22, QStringLiteral("qrbSummary"));
    sumario->Color = QColor(210, 210, 210);
    linha(
        *sumario, [] { return QStringLiteral("TOTAL"); }, FGeral, true);
}

void TqrInadimplenciaAnual::qrGenericoBeforePrint(bool& PrintReport) {
    FDoMes = FGeral = {};
    PrepararInad(qryDados, TInadimplencia::Mensal(DataIni, DataFin));
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}

void TqrInadimplenciaAnual::Executar(IPeriodoPtr Periodo, const QVariant&) {
    TqrInadimplenciaAnual rel;
    rel.SetTitulo(QString::fromUtf8("RELATÓRIO DE INADIMPLÊNCIA NO PERÍODO"));
    rel.DataIni = DateOf(VarToDateTime(Periodo->GetDataInicial()));
    rel.DataFin = DateOf(VarToDateTime(Periodo->GetDataFinal()));
    ExibirRelatorio(rel, true);
}

// ---- Credit-risk profile -----------------------------------------------------

TqrPerfilRiscoCredito::TqrPerfilRiscoCredito() {
    DataSet = &qryDados;
    SetZebrado(true);
    const struct {
        const char* Titulo;
        qreal Esquerda, Largura;
    } c[] = {{"Nota", 0, 60},     {"Dias", 70, 90},         {"Qtde Títulos", 170, 110},
             {"Valor", 290, 140}, {"Provisão %", 440, 100}, {"Vr. Provisão", 550, 150}};
    for (const auto& t : c)
        RotuloInad(*qrbColumnHeader, QString::fromUtf8(t.Titulo), t.Esquerda, 2, t.Largura, t.Esquerda > 160);
    CampoInad(*qrbDetail, qryDados, "PERFIL_RISCO", c[0].Esquerda, 1, c[0].Largura);
    CampoInad(*qrbDetail, qryDados, "PERFIL_RISCO", c[1].Esquerda, 1, c[1].Largura)->OnPrint = [](TQRCustomLabel&,
                                                                                                  QString& V) {
        const QString codigo = V.trimmed();
        for (const TFaixaRisco& f : TInadimplencia::Faixas())
            if (codigo == QLatin1String(f.Codigo)) V = QLatin1String(f.Dias);
    };
    CampoInad(*qrbDetail, qryDados, "QTD", c[2].Esquerda, 1, c[2].Largura, QStringLiteral("0"));
    CampoInad(*qrbDetail, qryDados, "VALOR", c[3].Esquerda, 1, c[3].Largura, MascaraInad);
    CampoInad(*qrbDetail, qryDados, "PERC_PROV", c[4].Esquerda, 1, c[4].Largura, QStringLiteral("#,##0.0"));
    FiguraInad(*qrbDetail, c[5].Esquerda, 1, c[5].Largura, [this] { return DinheiroInad(FProvisao); });
    qrbSummary->Height = 40;
    RotuloInad(*qrbSummary, QStringLiteral("Total"), c[0].Esquerda, 22, 120, false);
    FiguraInad(
        *qrbSummary, c[3].Esquerda, 22, c[3].Largura, [this] { return DinheiroInad(FValor); }, true);
    FiguraInad(
        *qrbSummary, c[5].Esquerda, 22, c[5].Largura, [this] { return DinheiroInad(FTotalProvisao); }, true);
}

void TqrPerfilRiscoCredito::qrGenericoBeforePrint(bool& PrintReport) {
    FValor = FTotalProvisao = Currency();
    PrepararInad(qryDados, TInadimplencia::PerfilRisco());
    TqrCustomListagem::qrGenericoBeforePrint(PrintReport);
}

void TqrPerfilRiscoCredito::qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) {
    TqrCustomListagem::qrbDetailBeforePrint(Sender, PrintBand);
    if (!PrintBand) return;
    const Currency valor = qryDados.FieldByName(QStringLiteral("VALOR")).AsCurrency();
    FProvisao = TInadimplencia::Provisao(valor, qryDados.FieldByName(QStringLiteral("PERC_PROV")).AsFloat());
    FValor += valor;
    FTotalProvisao += FProvisao;
}

void TqrPerfilRiscoCredito::Visualizar() {
    TqrPerfilRiscoCredito rel;
    rel.SetTitulo(QString::fromUtf8("PERFIL DE RISCO DE CONCESSÃO DE CRÉDITO"));
    ExibirRelatorio(rel, true);
}

// ---- Debtors -----------------------------------------------------------------

TqrListagemDevedores::TqrListagemDevedores() {
    DataSet = &qryDados;
    const struct {
        const char* Titulo;
        const char* Campo;
        qreal Esquerda, Largura;
        const char* Formato;
    } c[] = {{"Código", "ACODCLIENTE", 20, 60, nullptr},
             {"Nome", "ANOME", 90, 290, nullptr},
             {"Atraso", "DIAS_ATRASO", 385, 55, "0"},
             {"Valor", "VALOR", 445, 105, "###,###,##0.00"},
             {"Ult.Compra", "DT_ULT_COMPRA", 565, 85, "dd/mm/yyyy"},
             {"Dias*", "DIAS_ULT_COMPRA", 655, 50, "0"}};
    qrbColumnHeader->Height = 36;
    RotuloInad(*qrbColumnHeader, QStringLiteral("Perfil de Risco"), 0, 1, 200);
    for (const auto& t : c) {
        RotuloInad(*qrbColumnHeader, QString::fromUtf8(t.Titulo), t.Esquerda, 18, t.Largura,
                   t.Formato && *t.Formato != 'd');
        TQRDBText* v = CampoInad(*qrbDetail, qryDados, t.Campo, t.Esquerda, 1, t.Largura,
                                 t.Formato ? QLatin1String(t.Formato) : QString());
        if (t.Formato && *t.Formato == 'd') v->Alignment = Qt::AlignLeft;
        FCelulas.push_back(v);
    }
    TQRBand* rodape = AddBand(rbGroupFooter, 20, QStringLiteral("qrbTotalFaixa"));
    TQRGroup* g = AddGroup(
        QStringLiteral("qrgPerfil"), [this] { return qryDados.FieldByName(QStringLiteral("PERFIL_RISCO")).Value(); },
        rodape);
    g->Header->Height = 18;
    g->Header->BeforePrint = [this](TQRBand&, bool&) { FFaixa = Currency(); };
    CampoInad(*g->Header, qryDados, "PERFIL_RISCO", 0, 2, 80, {}, true);
    RotuloInad(*rodape, QStringLiteral("Total"), c[2].Esquerda, 2, c[2].Largura);
    FiguraInad(
        *rodape, c[3].Esquerda, 2, c[3].Largura, [this] { return DinheiroInad(FFaixa); }, true);
    rodape->AddShape(qrsHorLine, c[2].Esquerda, 0, c[3].Esquerda + c[3].Largura - c[2].Esquerda, 1);

    // The base's count and end mark stay on the first line.
    qrbSummary->Height = 74;
    RotuloInad(*qrbSummary, QStringLiteral("Total"), c[2].Esquerda, 22, c[2].Largura);
    FiguraInad(
        *qrbSummary, c[3].Esquerda, 22, c[3].Largura, [this] { return DinheiroInad(FTotal); }, true);
    RotuloInad(*qrbSummary, QStringLiteral("*Desde a ultima compra"), 0, 40, 400, false, false);
    RotuloInad(
        *qrbSummary,
        QString::fromUtf8("A cor vermelha indica que foi realizada venda para o cliente mesmo com títulos em atraso"),
        0, 56, Page.WidthPx(), false, false);
}

void TqrListagemDevedores::qrGenericoBeforePrint(bool& PrintReport) {
    FFaixa = FTotal = Currency();
    PrepararInad(qryDados, TInadimplencia::Devedores());
    TqrCustomListagem::qrGenericoBeforePrint(PrintReport);
}

void TqrListagemDevedores::qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) {
    TqrCustomListagem::qrbDetailBeforePrint(Sender, PrintBand);
    if (!PrintBand) return;
    const QColor cor = TInadimplencia::VendeuEmAtraso(qryDados.FieldByName(QStringLiteral("DIAS_ULT_COMPRA")).Value(),
                                                      qryDados.FieldByName(QStringLiteral("DIAS_ATRASO")).AsInteger())
                           ? QColor(Qt::red)
                           : QColor(Qt::black);
    for (TQRCustomLabel* c : FCelulas) c->Color = cor;
    const Currency valor = qryDados.FieldByName(QStringLiteral("VALOR")).AsCurrency();
    FFaixa += valor;
    FTotal += valor;
}

void TqrListagemDevedores::Visualizar() {
    TqrListagemDevedores rel;
    rel.SetTitulo(QStringLiteral("LISTAGEM DE DEVEDORES"));
    ExibirRelatorio(rel, true);
}
