#include "repContasRelatorios.h"

#include "uCamposRelatorios.h"

#include <DB.h>
#include <DateUtils.h>
#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmContas.h>
#include <dmRelatorios.h>
#include <uEmpresaAtual.h>
#include <uUtilidadesImpressao.h>

#include <algorithm>
#include <cmath>

namespace repContasRelatorios_impl {

const QString MascaraContas = QStringLiteral("###,###,##0.00");

QString ValorOuTracoConta(const TField& F) {
    const ::Currency v = F.AsCurrency();
    return std::abs(v.ToDouble()) <= 0.00001 ? QStringLiteral("-") : FormatCurr(MascaraContas, v);
}

struct TColunaConta {
    const char* Titulo;
    qreal Left, Width;
    bool Direita;
};

void Titulos(TQRBand& Banda, std::initializer_list<TColunaConta> Colunas) {
    for (const TColunaConta& c : Colunas) {
        TQRLabel* t = Banda.AddLabel(QString::fromUtf8(c.Titulo), c.Left, 2, c.Width);
        t->Font = FonteRelatorio(10, true);
        if (c.Direita) t->Alignment = Qt::AlignRight;
    }
}

TQRExpr* Texto(TQRBand& Banda, std::function<QString()> F, qreal Left, qreal Width, bool Direita, bool Negrito = false) {
    TQRExpr* e = Banda.AddExpr(TQRExpression([F = std::move(F)] { return QVariant(F()); }), Left, 1, Width);
    e->Font = FonteRelatorio(10, Negrito);
    if (Direita) e->Alignment = Qt::AlignRight;
    return e;
}

// The grey column header band with its captions.
void CabecalhoColunas(TqrGenHeader& R, std::initializer_list<TColunaConta> Colunas) {
    TQRBand* titulos = R.AddBand(rbColumnHeader, 18, QStringLiteral("qrbColumnHeader"));
    titulos->Color = QColor(0xC0, 0xC0, 0xC0);
    Titulos(*titulos, Colunas);
}

// A movement's date, description, entry and exit, as both movement reports print them.
TQRBand* DetalheMovimento(TqrGenHeader& R) {
    TQRBand* detalhe = R.AddBand(rbDetail, 16, QStringLiteral("qrbDetail"));
    TDataSet& q = R.qryDados;
    Texto(*detalhe, [&q] { return FormatDateTime(QStringLiteral("dd/mm/yyyy"), q.FieldByName(QStringLiteral("DATA")).AsDateTime()); }, 60, 80, false);
    Texto(*detalhe, [&q] { return q.FieldByName(QStringLiteral("DESCRICAO")).AsString(); }, 144, 260, false);
    Texto(*detalhe, [&q] { return ValorOuTracoConta(q.FieldByName(QStringLiteral("VALOR_ENT"))); }, 408, 90, true);
    Texto(*detalhe, [&q] { return ValorOuTracoConta(q.FieldByName(QStringLiteral("VALOR_SAI"))); }, 502, 90, true);
    return detalhe;
}

// Binds the account or group (parameter Nome), the whole days of the period and the company.
void AtribuirContaPeriodo(TztIBQuery& Q, const QString& Nome, int Conta, TDateTime Ini, TDateTime Fin) {
    Q.ParamByName(Nome).SetAsInteger(Conta);
    Q.ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(StartOfTheDay(Ini));
    Q.ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(EndOfTheDay(Fin));
    Q.ParamByName(QStringLiteral("empresa")).SetAsString(DadosEmpresaAtual().Codigo);
}

void LinhaPeriodoConta(TqrGenHeader& R, TQRBand* Banda, const TDateTime& Ini, const TDateTime& Fin) {
    LinhaPeriodo(*Banda, R.Page.WidthPx(),
                 [&Ini, &Fin] { return TqrGenHeader::TextoPeriodo(QVariant::fromValue(Ini), QVariant::fromValue(Fin)); });
}

template <class R>
void Mostrar(R& Rel, const TPedidoRelatorio& Pedido) {
    Rel.SetTitulo(Pedido.Titulo);
    if (Pedido.ImpressoraRelatorio)
        ExibirRelatorio(Rel);
    else
        Rel.PreviewModal();
}

void Periodo(const TPedidoRelatorio& P, int& Conta, TDateTime& Ini, TDateTime& Fin) {
    Conta = P.Parametros.value(QStringLiteral("Conta")).toInt();
    Ini = VarToDateTime(P.Parametros.value(QStringLiteral("DataIni")));
    Fin = VarToDateTime(P.Parametros.value(QStringLiteral("DataFin")));
}

}  // namespace repContasRelatorios_impl

using namespace repContasRelatorios_impl;

// Movements: one group per account with movements, its previous balance on
// the header, each movement with the running balance, the totals after.
TqrMovContasAnalitico::TqrMovContasAnalitico() : FContas(std::make_unique<TContas>()) {
    UsarTransacaoRO(qryDados);
    LinhaPeriodoConta(*this, QRBand1->ChildBand(), DataIni, DataFin);
    CabecalhoColunas(*this, {{"Conta", 0, 60, false},
                             {"Data", 60, 80, false},
                             {"Descrição", 144, 260, false},
                             {"Entradas", 408, 90, true},
                             {"Saídas", 502, 90, true},
                             {"Saldo", 596, 110, true}});
    TQRBand* rodape = AddBand(rbGroupFooter, 20, QStringLiteral("qrbTotaisConta"));
    TQRGroup* g = AddGroup(QStringLiteral("qrgConta"),
                           [this] { return qryDados.FieldByName(QStringLiteral("CONTA_ID")).Value(); }, rodape);
    g->Header->Height = 18;
    Texto(*g->Header, [this] { return FContas->GetNomeCompleto(); }, 0, 400, false, true);
    g->Header->AddLabel(QStringLiteral("SALDO ANTERIOR:"), 408, 1, 150)->Font = FonteRelatorio(10, true);
    Texto(*g->Header, [this] { return FormatCurr(MascaraContas, SaldoCorrente); }, 562, 144, true, true);
    g->Header->BeforePrint = [this](TQRBand&, bool&) {
        FContas->FindByKey(qryDados.FieldByName(QStringLiteral("CONTA_ID")).AsInteger());
        SaldoCorrente = FContas->GetSaldoAnterior(StartOfTheDay(DataIni));
    };
    TQRBand* detalhe = DetalheMovimento(*this);
    Texto(*detalhe, [this] { return FormatCurr(MascaraContas, SaldoCorrente); }, 596, 110, true);
    detalhe->BeforePrint = [this](TQRBand&, bool&) {
        SaldoCorrente += qryDados.FieldByName(QStringLiteral("VALOR_ENT")).AsCurrency() -
                         qryDados.FieldByName(QStringLiteral("VALOR_SAI")).AsCurrency();
    };
    rodape->AddLabel(QStringLiteral("TOTAIS:"), 144, 3, 100)->Font = FonteRelatorio(10, true);
    for (const auto& [campo, left] : {std::pair{"VALOR_ENT", 408.0}, std::pair{"VALOR_SAI", 502.0}})
        SomaColuna(*rodape, qryDados, campo, left, 3, 90, MascaraContas, true);
    Texto(*rodape, [this] { return FormatCurr(QStringLiteral("##,###,###,##0.00"), SaldoCorrente); }, 596, 110, true, true)->Top = 3;
}

TqrMovContasAnalitico::~TqrMovContasAnalitico() = default;

void TqrMovContasAnalitico::qrGenericoBeforePrint(bool& PrintReport) {
    qryDados.Close();
    // The movement rows joined to the tree: groups and accounts without
    // movements in the period never appear.
    qryDados.SQL().SetText(QStringLiteral(
        "select f.*\r\nfrom get_ramificacao_contas(:id) r\r\n"
        "inner join ct_fluxo_cx_analitico(:dt_ini, :dt_fin) f on (f.conta_id = r.id)\r\n"
        "inner join contas c on (f.conta_id = c.id)\r\n"
        "where r.tipo <> 'G' and c.acodempresa = :empresa\r\norder by f.conta_id, f.data, f.id"));
    AtribuirContaPeriodo(qryDados, QStringLiteral("id"), Conta, DataIni, DataFin);
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}

void TqrMovContasAnalitico::Visualizar(const TPedidoRelatorio& Pedido) {
    TqrMovContasAnalitico rel;
    Periodo(Pedido, rel.Conta, rel.DataIni, rel.DataFin);
    Mostrar(rel, Pedido);
}

TqrMovContasAnaliticoCategoria::TqrMovContasAnaliticoCategoria() : FContas(std::make_unique<TContas>()) {
    UsarTransacaoRO(qryDados);
    LinhaPeriodoConta(*this, QRBand1->ChildBand(), DataIni, DataFin);
    CabecalhoColunas(*this, {{"CONTA", 0, 60, false},
                             {"DATA", 60, 80, false},
                             {"DESCRIÇÃO", 144, 260, false},
                             {"ENTRADAS", 408, 90, true},
                             {"SAÍDAS", 502, 90, true},
                             {"SALDO", 596, 110, true}});
    TQRGroup* conta = AddGroup(QStringLiteral("qrgConta"),
                               [this] { return qryDados.FieldByName(QStringLiteral("CONTA_ID")).Value(); }, nullptr);
    conta->Header->Height = 18;
    Texto(*conta->Header, [this] { return FContas->GetNomeCompleto(); }, 0, 500, false, true);
    conta->Header->BeforePrint = [this](TQRBand&, bool&) {
        FContas->FindByKey(qryDados.FieldByName(QStringLiteral("CONTA_ID")).AsInteger());
    };
    TQRBand* rodape = AddBand(rbGroupFooter, 20, QStringLiteral("qrbTotaisCategoria"));
    TQRGroup* categoria = AddGroup(
        QStringLiteral("qrgCategoria"), [this] { return qryDados.FieldByName(QStringLiteral("ACODCATEGORIA")).Value(); },
        rodape);
    categoria->Header->Height = 17;
    Texto(*categoria->Header, [this] {
        const QString d = qryDados.FieldByName(QStringLiteral("ADESCRICAO")).AsString().trimmed();
        return d.isEmpty() ? QStringLiteral("(SEM CATEGORIA)") : d;
    }, 20, 400, false, true);
    TQRBand* detalhe = DetalheMovimento(*this);
    detalhe->BeforePrint = [this](TQRBand&, bool&) {
        SomaEntradas += qryDados.FieldByName(QStringLiteral("VALOR_ENT")).AsCurrency();
        SomaSaidas += qryDados.FieldByName(QStringLiteral("VALOR_SAI")).AsCurrency();
    };
    const QString mascara = QStringLiteral("###,###,##0.00");
    rodape->AddLabel(QStringLiteral("TOTAIS:"), 144, 3, 100)->Font = FonteRelatorio(10, true);
    Texto(*rodape, [this, mascara] { return FormatCurr(mascara, SomaEntradas); }, 408, 90, true, true)->Top = 3;
    Texto(*rodape, [this, mascara] { return FormatCurr(mascara, SomaSaidas); }, 502, 90, true, true)->Top = 3;
    Texto(*rodape, [this, mascara] { return QStringLiteral("=  ") + FormatCurr(mascara, SomaEntradas - SomaSaidas); },
          596, 110, true, true)
        ->Top = 3;
}

TqrMovContasAnaliticoCategoria::~TqrMovContasAnaliticoCategoria() = default;

void TqrMovContasAnaliticoCategoria::qrGenericoBeforePrint(bool& PrintReport) {
    qryDados.Close();
    qryDados.SQL().SetText(QStringLiteral(
        "select f.*, ct.adescricao\r\nfrom get_ramificacao_contas(:id) r\r\n"
        "inner join ct_fluxo_cx_analitico(:dt_ini, :dt_fin) f on (f.conta_id = r.id)\r\n"
        "inner join contas c on (f.conta_id = c.id)\r\n"
        "left join categoria ct on (f.acodcategoria = ct.acodcategoria)\r\n"
        "where r.tipo <> 'G' and c.acodempresa = :empresa\r\norder by f.conta_id, f.acodcategoria, f.data"));
    AtribuirContaPeriodo(qryDados, QStringLiteral("id"), Conta, DataIni, DataFin);
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
    SomaEntradas = SomaSaidas = ::Currency();
}

void TqrMovContasAnaliticoCategoria::Visualizar(const TPedidoRelatorio& Pedido) {
    TqrMovContasAnaliticoCategoria rel;
    Periodo(Pedido, rel.Conta, rel.DataIni, rel.DataFin);
    Mostrar(rel, Pedido);
}

TqrBalancete::TqrBalancete() {
    UsarTransacaoRO(qryDados);
    LinhaPeriodoConta(*this, QRBand1->ChildBand(), DataIni, DataFin);
    Titulos(*qrbColumnHeader, {{"NÚMERO", 0, 70, false},
                               {"CONTA", 74, 250, false},
                               {"SALDO ANTERIOR", 328, 96, true},
                               {"ENTRADAS", 428, 90, true},
                               {"SAÍDAS", 522, 90, true},
                               {"SALDO FINAL", 616, 96, true}});
    const QString mascara = QStringLiteral("#,###,###,#0.00");
    Texto(*qrbDetail, [this] { return qryDados.FieldByName(QStringLiteral("NUMERO")).AsString(); }, 0, 70, false);
    Texto(*qrbDetail, [this] { return qryDados.FieldByName(QStringLiteral("NOME")).AsString(); }, 74, 250, false);
    const auto valor = [this, mascara](const char* Campo) {
        return [this, mascara, Campo] { return FormatCurr(mascara, qryDados.FieldByName(QLatin1String(Campo)).AsCurrency()); };
    };
    Texto(*qrbDetail, valor("SALDO_ANT"), 328, 96, true);
    Texto(*qrbDetail, valor("VALOR_ENT"), 428, 90, true);
    Texto(*qrbDetail, valor("VALOR_SAI"), 522, 90, true);
    Texto(*qrbDetail, [this, mascara] {
        return FormatCurr(mascara, qryDados.FieldByName(QStringLiteral("SALDO_ANT")).AsCurrency() +
                                       qryDados.FieldByName(QStringLiteral("VALOR_ENT")).AsCurrency() -
                                       qryDados.FieldByName(QStringLiteral("VALOR_SAI")).AsCurrency());
    }, 616, 96, true);
}

void TqrBalancete::qrGenericoBeforePrint(bool& PrintReport) {
    qryDados.Close();
    qryDados.SQL().SetText(QStringLiteral(
        "select n.nome, c.numero, b.*\r\nfrom get_ramificacao_contas (:conta_id) r\r\n"
        "inner join contas c on (c.id = r.id)\r\ninner join ct_balancete (:dt_ini,:dt_fin) b on (b.conta_id = r.id)\r\n"
        "left join sp_get_nome_completo_conta(c.id) n on (1=1)\r\nwhere c.acodempresa = :empresa"));
    AtribuirContaPeriodo(qryDados, QStringLiteral("conta_id"), Conta, DataIni, DataFin);
    TqrCustomListagem::qrGenericoBeforePrint(PrintReport);
}

void TqrBalancete::Visualizar(const TPedidoRelatorio& Pedido) {
    TqrBalancete rel;
    Periodo(Pedido, rel.Conta, rel.DataIni, rel.DataFin);
    Mostrar(rel, Pedido);
}

TqrSituacaoContas::TqrSituacaoContas() {
    UsarTransacaoRO(qryDados);
    CabecalhoColunas(*this, {{"CONTA", 0, 360, false}, {"SALDO ATUAL", 364, 120, true}, {"NUMERO", 500, 90, false},
                             {"TIPO", 594, 40, false}});
    TQRBand* detalhe = AddBand(rbDetail, 16, QStringLiteral("qrbDetail"));
    TQRExpr* nome = Texto(*detalhe, [this] { return FContas ? FContas->GetNome() : QString(); }, 0, 360, false);
    Texto(*detalhe, [this] { return FormatCurr(QStringLiteral("#,###,###,##0.00"), qryDados.FieldByName(QStringLiteral("SALDO")).AsCurrency()); }, 364, 120, true);
    Texto(*detalhe, [this] { return qryDados.FieldByName(QStringLiteral("NUMERO")).AsString(); }, 500, 90, false);
    Texto(*detalhe, [this] { return qryDados.FieldByName(QStringLiteral("TIPO")).AsString(); }, 594, 40, false);
    detalhe->BeforePrint = [this, nome](TQRBand&, bool&) {
        FContas->FindByKey(qryDados.FieldByName(QStringLiteral("ID")).AsInteger());
        // Each level below the root indents its name by 20 units (our levels
        // count from 0 at the root: a third-level account goes 40 in).
        nome->Left = 20 * std::max(0, FContas->GetNivel());
        nome->Width = 360 - nome->Left;
    };
}

TqrSituacaoContas::~TqrSituacaoContas() = default;

void TqrSituacaoContas::qrGenericoBeforePrint(bool& PrintReport) {
    qryDados.Close();
    qryDados.SQL().SetText(QStringLiteral("SELECT C.ID, C.SALDO, C.TIPO, C.NUMERO\r\n"
                                          "FROM GET_RAMIFICACAO_CONTAS (:CONTA_ID) R LEFT JOIN CONTAS C ON (C.ID = R.ID)\r\n"
                                          "WHERE C.ACODEMPRESA = :EMPRESA"));
    qryDados.ParamByName(QStringLiteral("CONTA_ID")).SetAsInteger(Grupo.toInt());
    qryDados.ParamByName(QStringLiteral("EMPRESA")).SetAsString(DadosEmpresaAtual().Codigo);
    FContas = std::make_unique<TContas>();
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}

void TqrSituacaoContas::Visualizar(const TPedidoRelatorio& Pedido) {
    TqrSituacaoContas rel;
    rel.Grupo = Pedido.Parametros.value(QStringLiteral("Grupo"));
    Mostrar(rel, Pedido);
}

TqrFluxoCxCategoria::TqrFluxoCxCategoria() {
    UsarTransacaoRO(qryDados);
    LinhaPeriodoConta(*this, QRBand1->ChildBand(), DataIni, DataFin);
    CabecalhoColunas(*this, {{"DATA", 0, 80, false}, {"CATEGORIA", 84, 300, false}, {"ENTRADAS", 390, 120, true},
                             {"SAÍDAS", 516, 120, true}});
    const QString mascara = QStringLiteral("##,###,###,##0.00");
    TQRBand* rodape = AddBand(rbGroupFooter, 36, QStringLiteral("qrbTotaisDia"));
    TQRGroup* g = AddGroup(QStringLiteral("qrgData"), [this] { return qryDados.FieldByName(QStringLiteral("DATA")).Value(); },
                           rodape);
    g->Header->Height = 17;
    Texto(*g->Header, [this] { return FormatDateTime(QStringLiteral("dd/mm/yyyy"), qryDados.FieldByName(QStringLiteral("DATA")).AsDateTime()); }, 0, 100, false, true);
    TQRBand* detalhe = AddBand(rbDetail, 16, QStringLiteral("qrbDetail"));
    Texto(*detalhe, [this] {
        const QString d = qryDados.FieldByName(QStringLiteral("ADESCRICAO")).AsString().trimmed();
        return d.isEmpty() ? QStringLiteral("(SEM CATEGORIA)") : d;
    }, 84, 300, false);
    for (const auto& [campo, left] : {std::pair{"ENTRADAS", 390.0}, std::pair{"SAIDAS", 516.0}}) {
        TQRDBText* t = detalhe->AddDBText(qryDados, QLatin1String(campo), left, 1, 120);
        t->Font = FonteRelatorio(10);
        t->Alignment = Qt::AlignRight;
        t->Mask = mascara;
    }
    auto entradas = TQRAggregate::Sum(qryDados, QStringLiteral("ENTRADAS"));
    auto saidas = TQRAggregate::Sum(qryDados, QStringLiteral("SAIDAS"));
    rodape->AddLabel(QStringLiteral("TOTAIS:"), 84, 2, 120)->Font = FonteRelatorio(10, true);
    rodape->AddLabel(QStringLiteral("SALDO DO DIA:"), 84, 18, 160)->Font = FonteRelatorio(10, true);
    TQRExpr* e1 = rodape->AddExpr(entradas, 390, 2, 120);
    TQRExpr* e2 = rodape->AddExpr(saidas, 516, 2, 120);
    TQRExpr* e3 = rodape->AddExpr(TQRExpression([entradas, saidas] {
                                      const auto dinheiro = [](const QVariant& V) {
                                          return V.canConvert<::Currency>() ? V.value<::Currency>()
                                                                            : ::Currency(V.toDouble());
                                      };
                                      return QVariant(FormatCurr(QStringLiteral("##,###,###,##0.00"),
                                                                 dinheiro(entradas->Value()) - dinheiro(saidas->Value())));
                                  }),
                                  516, 18, 120);
    for (TQRExpr* e : {e1, e2, e3}) {
        e->Font = FonteRelatorio(10, true);
        e->Alignment = Qt::AlignRight;
    }
    e1->Mask = e2->Mask = mascara;
    e1->ResetAfterPrint = e2->ResetAfterPrint = true;
    TQRBand* sumario = AddBand(rbSummary, 20, QStringLiteral("qrbSummary"));
    sumario->AddLabel(QStringLiteral("TOTAL GERAL:"), 84, 3, 160)->Font = FonteRelatorio(10, true);
    for (const auto& [campo, left] : {std::pair{"ENTRADAS", 390.0}, std::pair{"SAIDAS", 516.0}})
        SomaColuna(*sumario, qryDados, campo, left, 3, 120, mascara);
}

void TqrFluxoCxCategoria::qrGenericoBeforePrint(bool& PrintReport) {
    qryDados.Close();
    qryDados.SQL().SetText(QStringLiteral(
        "select data, c.acodcategoria, c.adescricao, sum(valor_ent) entradas, sum(valor_sai) saidas\r\n"
        "from ct_fluxo_cx_categoria (:conta_id,:dt_ini,:dt_fin,:empresa) f left join categoria c on (f.acodcategoria = "
        "c.acodcategoria)\r\ngroup by data, c.acodcategoria, c.adescricao\r\norder by data,  c.adescricao"));
    qryDados.ParamByName(QStringLiteral("conta_id")).SetAsInteger(Conta);
    qryDados.ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(StartOfTheDay(DataIni));
    qryDados.ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(EndOfTheDay(DataFin));
    qryDados.ParamByName(QStringLiteral("empresa")).SetAsString(DadosEmpresaAtual().Codigo);
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}

void TqrFluxoCxCategoria::Visualizar(const TPedidoRelatorio& Pedido) {
    TqrFluxoCxCategoria rel;
    Periodo(Pedido, rel.Conta, rel.DataIni, rel.DataFin);
    Mostrar(rel, Pedido);
}
