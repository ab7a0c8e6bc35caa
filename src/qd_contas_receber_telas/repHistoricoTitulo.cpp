#include "repHistoricoTitulo.h"

#include "uHistoricoTitulo.h"

#include <DateUtils.h>
#include <Math.h>
#include <SysUtils.h>
#include <repListagemCategorias.h>
#include <uEmpresaAtual.h>
#include <uQD_Proc.h>

#include <memory>

namespace repHistoricoTitulo_impl {

const QString MascaraValor = QStringLiteral(",0.00");

QString TextoValor(Currency Valor) { return FormatCurr(MascaraValor, Valor); }

}  // namespace repHistoricoTitulo_impl

using namespace repHistoricoTitulo_impl;

TqrHistoricoTitulo::TqrHistoricoTitulo() {
    Page.Orientation = poLandscape;
    AjustarLargura();
    SetTitulo(QStringLiteral("HISTORICO DO TÍTULO"));
    SetExibirQtdeItens(false);
    qryDados.SQL().SetText(QStringLiteral(
        "select cr.id, cr.documento, cr.desdobramento, cr.tipo_doc, cr.data_emissao, cr.data_vencto, cr.status, "
        "cr.valor_nominal, cr.valor_pago, cr.cliente_id, cr.emit_chq_id, categoria_id, e.anome nome_emit_chq, "
        "c.anome nome_cliente, ct.adescricao desc_categ from contasreceber cr left join cliente e on (cr.emit_chq_id "
        "= e.acodcliente) left join categoria ct on (categoria_id = ct.acodcategoria) left join cliente c on "
        "(cliente_id = c.acodcliente) where (cliente_id = :cliente_id) and documento = :documento and "
        "cr.desdobramento = :desdobramento and cr.acodempresa = :acodempresa and cr.parent_id is null"));
    qryDetalhes.SQL().SetText(QStringLiteral(
        "with recursive h as ( select cr.id, cr.data_vencto, cr.data_vencto_real, cr.data_pgto, cr.status, "
        "cr.juros, cr.multa, cr.desconto, cr.vr_abatimento, cr.valor_nominal, cr.valor_pago, cr.observacao from "
        "contasreceber cr where cr.id = :id union all select cr.id, cr.data_vencto, cr.data_vencto_real, "
        "cr.data_pgto, cr.status, cr.juros, cr.multa, cr.desconto, cr.vr_abatimento, cr.valor_nominal, "
        "cr.valor_pago, cr.observacao from contasreceber cr inner join h on (cr.parent_id = h.id) ) select h.* from h"));
    UsarTransacaoRO(qryDetalhes);
    // The chain is read for each root title; it never outlives its master.
    qryDados.BeforeClose = [this](TDataSet&) { qryDetalhes.Close(); };
    CriarComponentes();
}

TqrHistoricoTitulo::~TqrHistoricoTitulo() { qryDados.BeforeClose = nullptr; }

void TqrHistoricoTitulo::CriarComponentes() {
    qrbColumnHeader->Enabled = false;
    qrlFim->Width = Page.WidthPx();
    const QFont fonte = FonteRelatorio(10);
    const QFont negrito = FonteRelatorio(10, true);
    qrbDetail->Height = 40;
    const auto rotulo = [&](const char* Texto, qreal Left, qreal Top) {
        qrbDetail->AddLabel(QString::fromUtf8(Texto), Left, Top)->Font = negrito;
    };
    rotulo("Nº Documento:", 0, 2);
    TQRExpr* documento = qrbDetail->AddExpr(
        TQRExpression([this] {
            return QVariant(qryDados.FieldByName(QStringLiteral("DOCUMENTO")).AsString() +
                            qryDados.FieldByName(QStringLiteral("DESDOBRAMENTO")).AsString());
        }),
        100, 2, 150);
    documento->Font = fonte;
    rotulo("Tipo Doc.:", 270, 2);
    TQRExpr* tipo = qrbDetail->AddExpr(TQRExpression([this] {
                                           const QString codigo = qryDados.FieldByName(QStringLiteral("TIPO_DOC")).AsString();
                                           const QString nome = NomeTipoDocumento(codigo);
                                           return QVariant(nome == QLatin1String("*ERRO*") ? codigo : nome);
                                       }),
                                       350, 2, 150);
    tipo->Font = fonte;
    rotulo("Data Emissão:", 520, 2);
    TQRDBText* emissao = qrbDetail->AddDBText(qryDados, QStringLiteral("DATA_EMISSAO"), 620, 2, 90);
    emissao->Font = fonte;
    emissao->Mask = QStringLiteral("dd/mm/yyyy");
    rotulo("Vr Nominal:", 730, 2);
    TQRDBText* nominal = qrbDetail->AddDBText(qryDados, QStringLiteral("VALOR_NOMINAL"), 820, 2, 100);
    nominal->Font = fonte;
    nominal->Mask = MascaraValor;
    nominal->Alignment = Qt::AlignRight;
    rotulo("Cliente:", 0, 20);
    TQRDBText* cliente = qrbDetail->AddDBText(qryDados, QStringLiteral("CLIENTE_ID"), 100, 20, 60);
    cliente->Font = fonte;
    cliente->Mask = QStringLiteral("000000");
    qrbDetail->AddDBText(qryDados, QStringLiteral("NOME_CLIENTE"), 170, 20, 500)->Font = fonte;

    const struct {
        const char* Titulo;
        qreal Left, Width;
        bool Valor;
    } colunas[] = {{"Data", 0, 80, false},         {"Status", 84, 96, false},         {"Vr Nominal", 184, 78, true},
                   {"Vr Abat.", 264, 70, true},    {"Vr Juros", 336, 70, true},       {"Vr Multa", 408, 70, true},
                   {"Vr Desc", 480, 70, true},     {"Vr Receber", 552, 80, true},     {"Vr Recebido", 634, 84, true},
                   {"Vr Aberto", 720, 80, true},   {"Observações", 808, 240, false}};
    qrbCabecalhoDetalhes = qrbDetail->ChildBand();
    qrbCabecalhoDetalhes->Height = 19;
    qrbCabecalhoDetalhes->Color = QColor(200, 200, 200);
    for (const auto& c : colunas) {
        TQRLabel* l = qrbCabecalhoDetalhes->AddLabel(QString::fromUtf8(c.Titulo), c.Left, 2, c.Width);
        l->Font = negrito;
        if (c.Valor) l->Alignment = Qt::AlignRight;
    }
    qrsdDetalhes = AddSubDetail(QStringLiteral("qrsdDetalhes"), qryDetalhes);
    qrsdDetalhes->Height = 17;
    qrsdDetalhes->BeforePrint = [this](TQRBand&, bool&) { qrsdDetalhesBeforePrint(); };
    const auto campo = [&](const char* Campo, int Coluna) {
        TQRDBText* t = qrsdDetalhes->AddDBText(qryDetalhes, QLatin1String(Campo), colunas[Coluna].Left, 1,
                                               colunas[Coluna].Width);
        t->Font = fonte;
        if (colunas[Coluna].Valor) {
            t->Mask = MascaraValor;
            t->Alignment = Qt::AlignRight;
        }
        FLinha.push_back(t);
    };
    const auto calculado = [&](TQRLabel*& L, int Coluna) {
        L = qrsdDetalhes->AddLabel(QString(), colunas[Coluna].Left, 1, colunas[Coluna].Width);
        L->Font = fonte;
        if (colunas[Coluna].Valor) L->Alignment = Qt::AlignRight;
        FLinha.push_back(L);
    };
    campo("DATA_PGTO", 0);
    static_cast<TQRDBText*>(FLinha.back())->Mask = QStringLiteral("dd/mm/yyyy");
    calculado(qrlStatus, 1);
    campo("VALOR_NOMINAL", 2);
    campo("VR_ABATIMENTO", 3);
    calculado(qrlJuros, 4);
    calculado(qrlMulta, 5);
    campo("DESCONTO", 6);
    calculado(qrlReceber, 7);
    campo("VALOR_PAGO", 8);
    calculado(qrlAberto, 9);
    campo("OBSERVACAO", 10);
}

void TqrHistoricoTitulo::qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) {
    TqrCustomListagem::qrbDetailBeforePrint(Sender, PrintBand);
    qryDetalhes.Close();
    qryDetalhes.ParamByName(QStringLiteral("id")).SetAsInteger(qryDados.FieldByName(QStringLiteral("ID")).AsInteger());
}

void TqrHistoricoTitulo::qrsdDetalhesBeforePrint() {
    for (TQRLabel* l : {qrlJuros, qrlMulta, qrlReceber}) l->Caption = TextoValor(Currency());
    const TValoresHistorico v = ValoresHistoricoTitulo(qryDetalhes, TVisaoHistorico::Relatorio);
    const QString status = qryDetalhes.FieldByName(QStringLiteral("STATUS")).AsString();
    if (status == u"A")
        qrlStatus->Caption = QStringLiteral("Em aberto");
    else if (status == u"C")
        qrlStatus->Caption = QStringLiteral("Cancelado");
    else if (status == u"B")
        qrlStatus->Caption = v.Receber - qryDetalhes.FieldByName(QStringLiteral("VALOR_PAGO")).AsCurrency() >
                                     Currency(0.0001)
                                 ? QStringLiteral("Pgto Parcial")
                                 : QStringLiteral("Quitado");
    else
        qrlStatus->Caption = status;
    qrlJuros->Caption = TextoValor(v.Juros);
    qrlMulta->Caption = TextoValor(v.Multa);
    qrlReceber->Caption = TextoValor(v.Receber);
    qrlAberto->Caption = TextoValor(v.Aberto);
    const TField& real = qryDetalhes.FieldByName(QStringLiteral("DATA_VENCTO_REAL"));
    const bool atrasado = status == u"A" && !real.IsNull() && DateOf(real.AsDateTime()).Value() < Date().Value();
    for (TQRCustomLabel* l : FLinha) l->Color = atrasado ? QColor(Qt::red) : QColor(Qt::black);
}

void TqrHistoricoTitulo::DefinirTitulo(int ClienteId, const QString& Documento, const QString& Desdobramento) {
    qryDados.Close();
    qryDados.ParamByName(QStringLiteral("cliente_id")).SetAsInteger(ClienteId);
    qryDados.ParamByName(QStringLiteral("documento")).SetAsString(Documento);
    qryDados.ParamByName(QStringLiteral("desdobramento")).SetAsString(Desdobramento);
    // Each company numbers its own titles: the branch's of the same number
    // and customer is another history.
    qryDados.ParamByName(QStringLiteral("acodempresa")).SetAsString(DadosEmpresaAtual().Codigo);
}

void TqrHistoricoTitulo::Imprimir(int ClienteId, const QString& Documento, const QString& Desdobramento) {
    auto rel = std::make_unique<TqrHistoricoTitulo>();
    rel->SetTitulo(QStringLiteral("HISTORICO DO TÍTULO"));
    rel->DefinirTitulo(ClienteId, Documento, Desdobramento);
    VisualizarListagemCadastro(*rel);
}
