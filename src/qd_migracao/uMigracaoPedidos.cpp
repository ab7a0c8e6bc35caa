// Orders with their lines, cheques, payments, unifications and history;
// receivables and payables.
//
// Each step is one transaction on each side: a failure or a cancel leaves
// nothing of the step in the target and the next run copies the whole
// selection again over the same keys, so no step resumes from the highest
// key already in the target (a target that holds its own higher keys would
// otherwise lose every older row of the source).
#include "uDatabaseMigration.h"
#include "uMigracaoComum.h"

#include <DateUtils.h>
#include <SysUtils.h>
#include <System.h>
#include <Variants.h>
#include <dmFeriados.h>

#include <QHash>
#include <QSet>

#include <cmath>
#include <limits>

using namespace Migracao;

namespace MigracaoPedidos_impl {

// The orders' start date travels in the source transaction's context: the
// copy procedure opens the source query without parameters of its own, and
// the date is bound, never written into the text.
const QString DataInicial =
    QStringLiteral("cast(rdb$get_context('USER_TRANSACTION', 'QD_DATA_INICIAL_PEDIDOS') as date)");

void FixarDataInicial(IConnectionSession& Origem, const QDate& Data) {
    if (!Data.isValid())
        throw EInvalidOperation(QString::fromUtf8("Informe a data inicial dos pedidos antes de migrá-los."));
    auto q = Comando(Origem, {QStringLiteral("select rdb$set_context('USER_TRANSACTION', 'QD_DATA_INICIAL_PEDIDOS', "
                                             ":data) from rdb$database")});
    q->ParamByName(QStringLiteral("data")).SetAsString(Data.toString(QStringLiteral("yyyy-MM-dd")));
    q->ExecQuery();
}

// A null arrives from the database as an empty variant.
// A memo's text, or null when it holds nothing but blanks.
QVariant TextoOuNulo(const QVariant& V) {
    const QString t = VarToStr(V);
    return t.trimmed().isEmpty() ? QVariant() : QVariant(t);
}

void Por(TParams& Destino, const char* Nome, const QVariant& Valor) {
    Destino.ParamByName(QLatin1String(Nome)).SetValue(Valor);
}
void Zero(const TIBSQL& Linha, TParams& Destino, std::initializer_list<const char*> Nomes) {
    for (const char* n : Nomes) Por(Destino, n, TDatabaseMigrator::Coalesce(Campo(Linha, n), 0));
}

// An upsert over Colunas: a column with a text after "=" takes that SQL
// literal, any other its parameter.
QStringList UpsertTabela(const QString& Tabela, const QStringList& Colunas, const QString& Chave) {
    QStringList nomes, valores;
    for (const QString& c : Colunas) {
        const qsizetype igual = c.indexOf(u'=');
        nomes << (igual < 0 ? c : c.left(igual));
        valores << (igual < 0 ? u':' + c : c.mid(igual + 1));
    }
    return {QStringLiteral("update or insert into ") + Tabela, u'(' + nomes.join(QStringLiteral(", ")) + u')',
            QStringLiteral("values"), u'(' + valores.join(QStringLiteral(", ")) + u')',
            QStringLiteral("matching (") + Chave + u')'};
}

// The real due date of a title: the first working day of the title's own
// company on or after the due date (a branch in another town has other
// holidays). Every company's holidays are read once, in the step's own
// target transaction: the run may be on a worker thread, where the
// program's shared connection cannot be used.
class TVencimentoReal {
public:
    void Carregar(IConnectionSession& Destino) {
        auto q = Comando(Destino, {QStringLiteral("select acodempresa, data from feriados")});
        q->ExecQuery();
        FFeriados.clear();
        for (; !q->Eof(); q->Next())
            FFeriados[VarToStr(q->Fields()[0].Value()).trimmed()].insert(
                ToQDate(DateOf(VarToDateTime(q->Fields()[1].Value()))));
    }
    QVariant operator()(const QVariant& Vencto, const QVariant& Empresa) const {
        if (Nulo(Vencto)) return QVariant();
        const TDateTime dia = DateOf(VarToDateTime(Vencto));
        const QSet<QDate> feriados = FFeriados.value(VarToStr(Empresa).trimmed());
        return QVariant::fromValue(TFeriados::ProximoDiaUtil(
            IncDay(dia, -1), [&feriados](TDateTime D) { return feriados.contains(ToQDate(D)); }));
    }

private:
    QHash<QString, QSet<QDate>> FFeriados;  // by company
};

// The step of a table read from the orders on or after the start date.
void CopiarDesdeDataInicial(TDatabaseMigrator& M, const QString& Controle, const QString& Texto, TContagem Contagem,
                            const TPassada& P) {
    M.ExecutarPasso(Controle, [&](IConnectionSession& Origem, IConnectionSession& Destino) {
        if (!Texto.isEmpty()) M.Mensagem(Texto);
        FixarDataInicial(Origem, M.GetDataInicialPedidos());
        M.Contagens[size_t(Contagem)] = M.CopiarLinhas(Origem, Destino, P);
    });
}

// The rows of a table that hangs on its order (Selecao: "x.* from t x"),
// read through the order and bounded like it.
TPassada DoPedido(const QString& Progresso, const QString& Selecao, const QString& Ordem, const QStringList& Destino) {
    TPassada p;
    p.Progresso = Progresso;
    const QString apelido = Selecao.section(u' ', -1);
    p.Origem = {QStringLiteral("select ") + Selecao + QStringLiteral(" inner join pedidos p on (") + apelido +
                QStringLiteral(".pedido_id = p.id) where p.dataemissao >= ") + DataInicial +
                QStringLiteral(" order by ") + Ordem};
    p.Destino = Destino;
    return p;
}

// An order's cheques and payments are read by the program per company: a
// row without its company would vanish from its order. An older row that
// has none takes its order's. Named after the row's own columns, so the copy
// takes this one.
QString DaEmpresaDoPedido(const QString& Apelido) {
    return QStringLiteral("coalesce(%1.acodempresa, p.acodempresa) acodempresa").arg(Apelido);
}

// The receivables' document: the source's with a hyphen and a letter of the
// cycle B..Y, unless that no longer fits the target column.
constexpr int LarguraDocumentoReceber = 20;

}  // namespace MigracaoPedidos_impl

using namespace MigracaoPedidos_impl;

void TDatabaseMigrator::ImportarPedidos() {
    TPassada p;
    p.Progresso = QStringLiteral("Importando os Pedidos...");
    // The commercial conditions whole: our column holds any length, and a
    // cut would drop the end of what was agreed without a word.
    p.Origem = {QStringLiteral("select p.*, trim(condicoes_comercializacao) "
                               "condicoes_comercializacao_memo from pedidos p where p.dataemissao >= ") +
                    DataInicial + QStringLiteral(" order by p.id")};
    p.Destino = UpsertTabela(
        QStringLiteral("pedidos"),
        QStringLiteral("id cliente_id nomecliente dataemissao dataconclusao valorpedido status tiponota "
                       "percentualdesconto observacao acodempresa acodnatope especie_nota peso_liq peso_bruto transp_id "
                       "volume tipo_frete vr_frete faturado domicilio nvalor_ent formapgto percentualacrescimo numero "
                       "nvalorbruto nvalordesc nvaloracres nvalordescit corretor_id nvalorcredito tipo acodfornecedor "
                       "status_atend vendedor_id acondicao_pgto=null estacao_id acodusuario acontato acodbanco modify "
                       "nota_id cd_usu_sep cd_usu_cnf dt_ini_sep dt_fim_sep dt_ini_cnf dt_fim_cnf data_entrg=null "
                       "obs_ret data_aceite placa documento data_entrega situacao odometro lfaturado "
                       "condicoes_comercializacao limpresso='T' md5=null validade=0 cod_tabela_preco=null "
                       "end_entrega_id=null nvaloripi=0 ind_pres=9 mecanico_id veiculo_id lfaturado_servicos='T' "
                       "tipo_entrega='B' ind_intermed=null acodintermed=null")
            .split(u' '),
        QStringLiteral("id"));
    p.Mapear = [](const TIBSQL& L, TParams& D) {
        Zero(L, D,
             {"valorpedido", "percentualdesconto", "peso_liq", "peso_bruto", "vr_frete", "nvalor_ent",
              "percentualacrescimo", "nvalorbruto", "nvalordesc", "nvaloracres", "nvalordescit", "nvalorcredito"});
        for (const char* n : {"faturado", "domicilio"}) {
            const QVariant v = Campo(L, n);
            Por(D, n, Nulo(v) ? QStringLiteral("F") : VarToStr(v));
        }
        // Service orders and budgets took other letters in the older version.
        const QVariant tipo = Campo(L, "tipo");
        const QString t = VarToStr(tipo);
        Por(D, "tipo", t == u"S" ? QVariant(QStringLiteral("R")) : t == u"O" ? QVariant(QStringLiteral("X")) : tipo);
        Por(D, "condicoes_comercializacao", TextoOuNulo(Campo(L, "condicoes_comercializacao_memo")));
    };
    CopiarDesdeDataInicial(*this, QStringLiteral("PEDIDOS"), p.Progresso, ctPedidos, p);
}

void TDatabaseMigrator::ImportarItensPedido() {
    TPassada p;
    p.Progresso = QStringLiteral("Importando os Itens dos Pedidos/OS...");
    // Products are kept per company: the line's own company gives its unit.
    // The customer's purchase order and its item go with the line: the note
    // issued from the order names them.
    p.Origem = {QStringLiteral("select i.*, p.aunidade aunidade_produto from itemspedido i "
                               "left join produtos p on (i.produto_id = p.acodproduto and p.acodempresa = i.acodempresa) "
                               "left join pedidos ped on (i.pedido_id = ped.id) "
                               "where i.pedido_id > 0 and ped.dataemissao >= ") +
                DataInicial + QStringLiteral(" order by i.pedido_id, i.item_id")};
    p.Destino = UpsertTabela(QStringLiteral("itemspedido"),
                       QStringLiteral("pedido_id item_id produto_id qtde valorunit desconto acodempresa quant_atend "
                                      "npercipi descr_servico qtde_atend areferencia2 servico_terc vr_desconto "
                                      "status='E' acrescimo_desconto='D' md5=null datainclusao prazo_entrega=0 "
                                      "nunid_trans=0 aunidade qtde_decimais_qtde=3 qtde_decimais_valorunit=2 mecanico_id "
                                      "num_ped_cpr num_it_ped_cpr motivo_cancelamento")
                           .split(u' '),
                       QStringLiteral("pedido_id, item_id"));
    p.Mapear = [](const TIBSQL& L, TParams& D) {
        Por(D, "descr_servico", VarToStr(Campo(L, "descr_servico")));
        Por(D, "datainclusao", QVariant::fromValue(Now()));
        Por(D, "aunidade", Campo(L, "aunidade_produto"));
    };
    CopiarDesdeDataInicial(*this, QStringLiteral("ITEMSPEDIDO"), QStringLiteral("Importando os Itens dos Pedidos..."),
                           ctItensPedidos, p);
}

void TDatabaseMigrator::ImportarPedidosCheques() {
    const TPassada p = DoPedido(QStringLiteral("Importando os Cheques dos Pedidos..."),
                                QStringLiteral("c.id, c.pedido_id, c.data, c.valor, c.gerado_contasreceb, ") +
                                    DaEmpresaDoPedido(QStringLiteral("c")) + QStringLiteral(" from pedidos_cheques c"),
                                QStringLiteral("c.id"),
                                UpsertTabela(QStringLiteral("pedidos_cheques"),
                                       {QStringLiteral("id"), QStringLiteral("pedido_id"), QStringLiteral("data"),
                                        QStringLiteral("valor"), QStringLiteral("gerado_contasreceb"),
                                        QStringLiteral("acodempresa")},
                                       QStringLiteral("id")));
    CopiarDesdeDataInicial(*this, QStringLiteral("PEDIDOS_CHEQUES"), p.Progresso, ctChequesPedidos, p);
}

void TDatabaseMigrator::ImportarPedidosPgtos() {
    // The card's authorisation goes with the amount: a refund names it.
    const TPassada p = DoPedido(
        QStringLiteral("Importando os Pagamentos dos Pedidos..."),
        QStringLiteral("pg.pedido_id, pg.pgto_id, pg.valor, pg.") +
            ColunasPagamentoEletronico().join(QStringLiteral(", pg.")) + QStringLiteral(", ") +
            DaEmpresaDoPedido(QStringLiteral("pg")) + QStringLiteral(" from pedidos_pgtos pg"),
        QStringLiteral("pg.pedido_id, pg.pgto_id"),
        UpsertTabela(QStringLiteral("pedidos_pgtos"),
                     QStringList{QStringLiteral("pedido_id"), QStringLiteral("pgto_id"), QStringLiteral("valor"),
                                 QStringLiteral("acodempresa")} +
                         ColunasPagamentoEletronico(),
                     QStringLiteral("pedido_id, pgto_id")));
    CopiarDesdeDataInicial(*this, QStringLiteral("PEDIDOS_PGTOS"), p.Progresso, ctPagamentosPedidos, p);
}

void TDatabaseMigrator::ImportarPedidosUnificados() {
    // The target keys a unification by its two orders; the older row id has
    // no column here.
    const TPassada p = DoPedido(QStringLiteral("Importando os Pedidos Unificados..."),
                                QStringLiteral("pu.* from pedidos_unificados pu"), QStringLiteral("pu.id"),
                                UpsertTabela(QStringLiteral("pedidos_unificados"),
                                       {QStringLiteral("pedido_id"), QStringLiteral("pedido_id_orig")},
                                       QStringLiteral("pedido_id, pedido_id_orig")));
    CopiarDesdeDataInicial(*this, QStringLiteral("PEDIDOS_UNIFICADOS"), p.Progresso, ctUnificacoesPedidos, p);
}

void TDatabaseMigrator::ImportarPedidosHist() {
    TPassada p = DoPedido(
        QString::fromUtf8("Importando os Históricos dos Pedidos..."),
        QStringLiteral("ph.*, trim(substring(ph.observacoes from 1 for 5000)) observacoes_memo from pedidos_hist ph"),
        QStringLiteral("ph.row_id"),
        UpsertTabela(QStringLiteral("pedidos_hist"),
               QStringLiteral("row_id pedido_id data_hora observacoes status usuario_id").split(u' '),
               QStringLiteral("row_id, pedido_id")));
    p.Mapear = [](const TIBSQL& L, TParams& D) { Por(D, "observacoes", TextoOuNulo(Campo(L, "observacoes_memo"))); };
    CopiarDesdeDataInicial(*this, QStringLiteral("PEDIDOS_HIST"), QString(), ctHistoricosPedidos, p);
}

void TDatabaseMigrator::MigrarContasReceber() {
    const bool documentos = FImportarDocumentosFiscais;
    int letra = 1;
    int id = 0;
    QString documento;
    TVencimentoReal vencimentoReal;
    TPassada p;
    p.Progresso = QStringLiteral("Importando o Contas a Receber...");
    p.Intervalo = 1000;
    p.Origem = {QStringLiteral("select"),
                QStringLiteral("trim(substring(cr.aobs_adicional from 1 for 5000)) as aobs_adicional_memo, cr.*,"),
                QStringLiteral("case when p.id is null then null else cr.pedido_id end ped_id"), QStringLiteral("from"),
                QStringLiteral("contasreceber cr"),
                QStringLiteral("left join pedidos p on (cr.pedido_id = p.id and p.dataemissao >= ") + DataInicial +
                    u')',
                QStringLiteral("where cr.status = 'A' order by cr.id")};
    p.Destino = UpsertTabela(
        QStringLiteral("contasreceber"),
        QStringLiteral("id documento tipo_doc cliente_id banco agencia conta_no cheque_no emit_chq_id data_emissao "
                       "data_vencto data_pgto status status_ant valor_nominal observacao juros multa desconto valor_pago "
                       "categoria_id situacao venda_id conta_id parent_id acodempresa cheque_c3 lenviarconta pedido_id "
                       "desdobramento valor_original fatura_id aobs_adicional carteira nosso_numero especie "
                       "arq_remessa lote_remessa data_remessa "
                       "data_hora_atual=current_timestamp lanc_autom='T' crt_rede_adq=null crt_nsu=null "
                       "crt_num_autz=null crt_nome_adm=null data_vencto_real vr_abatimento=0 agente_cobranca_id=null "
                       "conta_cred_id=null conta_deb_id=null recbto_eletr_id=null")
            .split(u' '),
        QStringLiteral("id"));
    // The remittance a title went to the bank in goes with it: the program
    // asks before sending a title again, and a boleto sent twice is charged
    // twice.
    p.Mapear = [&](const TIBSQL& L, TParams& D) {
        if (letra > 24) letra = 1;
        id = L.FieldByName(QStringLiteral("id")).AsInteger();
        const QString original = VarToStr(Campo(L, "documento"));
        documento = original + u'-' + QChar(u'A' + letra);
        if (documento.size() > LarguraDocumentoReceber) documento = original;
        ++letra;
        Por(D, "documento", documento);
        Por(D, "tipo_doc", TDatabaseMigrator::Coalesce(Campo(L, "tipo_doc"), QStringLiteral("O")));
        Zero(L, D, {"valor_nominal", "juros", "multa", "desconto"});
        Por(D, "venda_id", documentos ? Campo(L, "venda_id") : QVariant());
        Por(D, "pedido_id", documentos ? Campo(L, "ped_id") : QVariant());
        const QVariant empresa = TDatabaseMigrator::Coalesce(Campo(L, "acodempresa"), QStringLiteral("1"));
        Por(D, "acodempresa", empresa);
        Por(D, "lenviarconta", TDatabaseMigrator::Coalesce(Campo(L, "lenviarconta"), QStringLiteral("T")));
        Por(D, "valor_original", TDatabaseMigrator::Coalesce(Campo(L, "valor_original"), Campo(L, "valor_nominal")));
        Por(D, "aobs_adicional", TextoOuNulo(Campo(L, "aobs_adicional_memo")));
        const QString nosso = VarToStr(Campo(L, "nosso_numero"));
        Por(D, "nosso_numero", nosso.isEmpty() || nosso == u"0" ? QVariant() : QVariant(nosso));
        Por(D, "data_vencto_real", vencimentoReal(Campo(L, "data_vencto"), empresa));
    };
    ExecutarPasso(QStringLiteral("CONTAS_RECEBER"), [&](IConnectionSession& Origem, IConnectionSession& Destino) {
        vencimentoReal.Carregar(Destino);
        Mensagem(QString::fromUtf8("Importando o Contas à Receber..."));
        try {
            FixarDataInicial(Origem, FDataInicialPedidos);
            Contagens[ctContasReceber] = CopiarLinhas(Origem, Destino, p);
        } catch (const Exception& e) {
            // A cancel carries the silent abort's own text, which is not
            // the operator's language.
            const QString motivo = dynamic_cast<const EAbort*>(&e)
                                       ? QString::fromUtf8("Operação cancelada pelo usuário")
                                       : e.Message();
            Mensagem(QStringLiteral("Erro...: %1, Id: %2 Documento: %3").arg(motivo).arg(id).arg(documento));
            throw;
        }
    });
}

void TDatabaseMigrator::MigrarContasPagar() {
    const bool documentos = FImportarDocumentosFiscais;
    TVencimentoReal vencimentoReal;
    TPassada p;
    p.Progresso = QString::fromUtf8("Importando o Contas à Pagar...");
    // The bank's own number of a boleto goes with the payable: the payables
    // console finds the title by it.
    // The opening text stands for the whole step: no count per row.
    p.Intervalo = std::numeric_limits<int>::max();
    p.Origem = {QStringLiteral("select trim(substring(cp.aobs_adicional from 1 for 5000)) as aobs_adicional_memo,"),
                QStringLiteral("cp.* from contaspagar cp"), QStringLiteral("order by cp.id")};
    p.Destino = UpsertTabela(
        QStringLiteral("contaspagar"),
        QStringLiteral("id documento tipo_doc fornecedor_id banco agencia conta_no cheque_no data_emissao data_vencto "
                       "data_pgto status status_ant valor_nominal observacao juros multa desconto valor_pago "
                       "categoria_id situacao conta_id parent_id prioridade acodempresa nota_id lenviarconta "
                       "desdobramento valor_original aobs_adicional fatura_id nosso_numero conhecimento_transp_id=null "
                       "data_hora_atual lanc_autom='T' sub_tipo=null data_vencto_real vr_abatimento=0 "
                       "conta_cred_id=null conta_deb_id=null despesa_id=null")
            .split(u' '),
        QStringLiteral("id"));
    p.Mapear = [&](const TIBSQL& L, TParams& D) {
        Por(D, "tipo_doc", TDatabaseMigrator::Coalesce(Campo(L, "tipo_doc"), QStringLiteral("O")));
        Zero(L, D, {"juros", "multa", "desconto", "valor_pago"});
        Por(D, "situacao", TDatabaseMigrator::Coalesce(Campo(L, "situacao"), QStringLiteral("O")));
        Por(D, "prioridade", TDatabaseMigrator::Coalesce(Campo(L, "prioridade"), QStringLiteral("1")));
        const QVariant empresa = TDatabaseMigrator::Coalesce(Campo(L, "acodempresa"), QStringLiteral("1"));
        Por(D, "acodempresa", empresa);
        Por(D, "nota_id", documentos ? Campo(L, "nota_id") : QVariant());
        Por(D, "lenviarconta", TDatabaseMigrator::Coalesce(Campo(L, "lenviarconta"), QStringLiteral("T")));
        Por(D, "valor_original", TDatabaseMigrator::Coalesce(Campo(L, "valor_original"), Campo(L, "valor_nominal")));
        Por(D, "aobs_adicional", TextoOuNulo(Campo(L, "aobs_adicional_memo")));
        Por(D, "data_hora_atual", QVariant::fromValue(Now()));
        Por(D, "data_vencto_real", vencimentoReal(Campo(L, "data_vencto"), empresa));
    };
    ExecutarPasso(QStringLiteral("CONTAS_PAGAR"), [&](IConnectionSession& Origem, IConnectionSession& Destino) {
        vencimentoReal.Carregar(Destino);
        Mensagem(p.Progresso);
        Contagens[ctContasPagar] = CopiarLinhas(Origem, Destino, p);
    });
}

void TDatabaseMigrator::RegistrarPassosPedidos() {
    Ligar("ImportarPedidos", [this] { ImportarPedidos(); });
    Ligar("ImportarItensPedido", [this] { ImportarItensPedido(); });
    Ligar("ImportarPedidosCheques", [this] { ImportarPedidosCheques(); });
    Ligar("ImportarPedidosPgtos", [this] { ImportarPedidosPgtos(); });
    Ligar("ImportarPedidosUnificados", [this] { ImportarPedidosUnificados(); });
    Ligar("ImportarPedidosHist", [this] { ImportarPedidosHist(); });
    Ligar("MigrarContasReceber", [this] { MigrarContasReceber(); });
    Ligar("MigrarContasPagar", [this] { MigrarContasPagar(); });
}
