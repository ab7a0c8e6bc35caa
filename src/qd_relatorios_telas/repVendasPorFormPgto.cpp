#include "repVendasPorFormPgto.h"

#include "uCamposRelatorios.h"

#include <DB.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <uUtilidadesImpressao.h>

namespace repVendasPorFormPgto_impl {

const char* const MascaraFormaPgto = "#,###,##0.00";

// The groups' titles over the columns: the station on a line of its own,
// the day beside the columns, as the groups indent them.
void TitulosGrupos(TQRBand& Cabecalho, const QString& Estacao, qreal LeftDia, qreal LarguraDia) {
    for (TQRLabel* t :
         {Cabecalho.AddLabel(Estacao, 0, 2, 200), Cabecalho.AddLabel(QStringLiteral("Data"), LeftDia, 18, LarguraDia)})
        t->Font = FonteRelatorio(9, true);
}

// The period line, with the station when one was chosen.
QString TextoPeriodoEstacao(TqrCustomListagemPeriodo& R, const QString& Formato, const QVariant& Estacao) {
    return Format(Formato, {TextoDataCurta(R.DataInicial), TextoDataCurta(R.DataFinal)}) +
           (Estacao.isNull() ? QString() : QString::fromUtf8("; Estação: ") + Estacao.toString());
}

template <class R>
void Exibir(R& Rel, const QString& Titulo, TDateTime DataIni, TDateTime DataFin, const QVariant& Estacao) {
    Rel.SetTitulo(Titulo);
    Rel.DataIni = DataIni;
    Rel.DataFin = DataFin;
    Rel.Filtros.Estacao = Estacao;
    ExibirRelatorio(Rel);
}

}  // namespace repVendasPorFormPgto_impl

using namespace repVendasPorFormPgto_impl;

TqrVendasPorFormPgtoAnalitico::TqrVendasPorFormPgtoAnalitico() : TqrListagemVendas(false) {
    CriarColunas({{"Documento", "DOCUMENTO", 40, 70},
                  {"Série", "SERIE", 112, 34},
                  {"MOD", "MODELO", 148, 30},
                  {"ECF", "NUM_ECF", 180, 30},
                  {"DAV/PV", "NUMERO", 212, 100},
                  {"Vendedor", "AAPELIDO", 314, 100},
                  {"Forma de Pagamento", "DESCRICAO", 416, 180},
                  {"Valor", "VALOR", 598, 90, MascaraFormaPgto, true}},
                 18);
    TitulosGrupos(*qrbColumnHeader, QStringLiteral("Estacao"), 0, 38);
    const std::initializer_list<TSomaListagem> somas = {{"VALOR", 578, 110}};
    CriarGrupo(QStringLiteral("qrgEstacao"), "NOME_DESC", {{"", "NOME_DESC", 0, 400}},
               QStringLiteral("TOTAL DA ESTACAO:"), somas, 300);
    CriarGrupo(QStringLiteral("qrgDia"), "DATA", {{"", "DATA", 20, 100, "dd/mm/yy"}}, QString(), somas, 300, [this] {
        return QStringLiteral("TOTAL DO DIA ") + FormatDateTime(QStringLiteral("dd/mm/yy"), FDia) + u':';
    });
    CriarTotais(QStringLiteral("TOTAL GERAL:"), somas, 300);
    qrlPeriodo->OnPrint = [this](TQRCustomLabel&, QString& V) {
        V = TextoPeriodoEstacao(*this, qrlPeriodo->Caption, Filtros.Estacao) + uRelVendas::TextoOrdemFormaPgto(Ordem);
    };
}

void TqrVendasPorFormPgtoAnalitico::qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) {
    TqrListagemVendas::qrbDetailBeforePrint(Sender, PrintBand);
    FDia = qryDados.FieldByName(QStringLiteral("DATA")).AsDateTime();
}

uRelVendas::TConsulta TqrVendasPorFormPgtoAnalitico::Consulta() const {
    return uRelVendas::VendasPorFormaPgtoAnalitico(DataIni, DataFin, Filtros.Estacao, Ordem);
}

void TqrVendasPorFormPgtoAnalitico::Executar(TDateTime DataIni, TDateTime DataFin, const QVariant& Estacao, int Ordem) {
    TqrVendasPorFormPgtoAnalitico rel;
    rel.Ordem = Ordem;
    Exibir(rel, QString::fromUtf8("VENDAS POR FORMA DE PGTO (ANALÍTICO)"), DataIni, DataFin, Estacao);
}

TqrVendasPorFormPgtoSintetico::TqrVendasPorFormPgtoSintetico() : TqrListagemContinuada(false) {
    CriarColunas({{"Forma de Pgto", "DESCRICAO", 160, 300}, {"Valor", "VALOR", 470, 100, MascaraFormaPgto, true}}, 18);
    TitulosGrupos(*qrbColumnHeader, QString::fromUtf8("Estação"), 20, 130);
    const std::initializer_list<TSomaListagem> somas = {{"VALOR", 450, 120}};
    TQRGroup* estacao = CriarGrupo(QStringLiteral("qrgEstacao"), "NOME_DESC",
                                   {{"", nullptr, 0, 400, nullptr, false,
                                     [this] {
                                         const QString nome = NomeContinuado("NOME_DESC");
                                         // A new station starts its days afresh: its first day
                                         // continues nothing, even if the last station ended on it.
                                         if (!nome.endsWith(QStringLiteral(" (cont.)"))) FUltimoDia.clear();
                                         return nome;
                                     }}},
                                   QString::fromUtf8("TOTAL DA ESTAÇÃO:"), somas, 250);
    // The period's total block has no station total of its own.
    estacao->FooterBand->BeforePrint = [this](TQRBand&, bool& Imprimir) { Imprimir = !FBlocoTotal; };
    const TColunaListagem dia = {"", nullptr, 20, 140, nullptr, false, [this] {
                                     // The period's total block has no day to print.
                                     const TField& data = qryDados.FieldByName(QStringLiteral("DATA"));
                                     if (data.IsNull()) return QString();
                                     return Continuado(FormatDateTime(QStringLiteral("dd/mm/yy"), data.AsDateTime()),
                                                       FUltimoDia);
                                 }};
    CriarGrupo(QStringLiteral("qrgDia"), "DATA", {dia}, QString(), somas, 250, [this] {
        return FBlocoTotal ? QString::fromUtf8("TOTAL DO PERÍODO ")
                           : QStringLiteral("TOTAL DO DIA ") + FormatDateTime(QStringLiteral("dd/mm/yy"), FDia) + u':';
    });
    qrlPeriodo->OnPrint = [this](TQRCustomLabel&, QString& V) {
        V = TextoPeriodoEstacao(*this, qrlPeriodo->Caption, Filtros.Estacao);
    };
}

void TqrVendasPorFormPgtoSintetico::qrGenericoBeforePrint(bool& PrintReport) {
    FUltimoDia.clear();
    TqrListagemContinuada::qrGenericoBeforePrint(PrintReport);
}

void TqrVendasPorFormPgtoSintetico::qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) {
    TqrListagemContinuada::qrbDetailBeforePrint(Sender, PrintBand);
    const TField& dia = qryDados.FieldByName(QStringLiteral("DATA"));
    FBlocoTotal = dia.IsNull();
    if (!FBlocoTotal) FDia = dia.AsDateTime();
}

uRelVendas::TConsulta TqrVendasPorFormPgtoSintetico::Consulta() const {
    return uRelVendas::VendasPorFormaPgtoSintetico(DataIni, DataFin, Filtros.Estacao);
}

void TqrVendasPorFormPgtoSintetico::Executar(TDateTime DataIni, TDateTime DataFin, const QVariant& Estacao) {
    TqrVendasPorFormPgtoSintetico rel;
    Exibir(rel, QString::fromUtf8("VENDAS POR FORMA DE PGTO (SINTÉTICO)"), DataIni, DataFin, Estacao);
}
