#include "dmPedidosCompra.h"

#include "dmSolicitacoesCompras.h"
#include "uCompras.h"
#include "uPedidoEmailUtils.h"

#include <Dinheiro.h>
#include <IB.h>
#include <dmBaseProdutos.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmEmpresas.h>
#include <dmConsulta.h>
#include <dmFornecedores.h>
#include <dmPedidos.h>
#include <dmProdutosUnidades.h>
#include <dmSequencias.h>
#include <dmUnidadesMedida.h>
#include <uAppCore.h>
#include <uAppCoreSistema.h>
#include <uAppCoreValidadores.h>
#include <uDescontos.h>
#include <uQdReportServerClient.h>
#include <uEventos.h>
#include <uNotificacoes.h>
#include <uVarConst.h>
#include <ztDBUtils.h>

#include <DateUtils.h>
#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>

#include <QDir>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <cmath>

namespace dmPedidosCompra_impl {

using namespace uCompras;

QString CaseStatus(const QString& Coluna) {
    return QStringLiteral("case %1 when 'A' then 'Em Aberto' when 'G' then 'Ag. Aprovação' when 'P' then 'Pendente' "
                          "when 'B' then 'Baixado' when 'C' then 'Cancelado' end")
        .arg(Coluna);
}

const char* const CamposCabecalho =
    "p.id pedido_id, p.id, p.numero, p.acodfornecedor, p.dataemissao, p.dataconclusao, p.data_entrega, p.status, "
    "p.status_atend, p.tiponota, p.tipo, p.acodnatope, p.especie_nota, p.tipo_frete, p.volume, p.peso_liq, "
    "p.peso_bruto, p.transp_id, p.faturado, p.domicilio, p.formapgto, p.acondicao_pgto, p.estacao_id, "
    "p.acodusuario, p.valorpedido, p.percentualdesconto, p.percentualacrescimo, p.vr_frete, p.nvalorbruto, "
    "p.nvalordesc, p.nvaloracres, p.nvalordescit, p.nvalorcredito, p.nvalor_ent, p.acontato, p.observacao, "
    "p.acodempresa, p.condicoes_comercializacao, p.cotacao_id, "
    "f.arazaosocial nome_forn, coalesce(nullif(f.acgc, ''), f.acpf) cpf_cnpj_forn, f.afone fone_forn, "
    "f.acgf cgf_forn, f.aendereco endereco_forn, f.acidade cidade_forn, f.abairro bairro_forn, "
    "f.nnumero numero_forn, f.auf uf_forn, f.acep cep_forn, f.aemail, f.email_nfe, "
    "tp.arazaosocial nome_transp, tp.afone fone_transp, coalesce(nullif(tp.acpf, ''), tp.acgc) cpf_cnpj_transp, "
    "e.nome_desc nome_estacao, u.anomeusuario nome_usuario, "
    "datediff(day from cast(p.dataemissao as date) to cast(p.data_entrega as date)) dias_entrega, ";

const char* const TabelasCabecalho =
    "pedidos p\n"
    "left join fornecedor f on (p.acodfornecedor = f.acodfornecedor)\n"
    "left join fornecedor tp on (p.transp_id = tp.acodfornecedor)\n"
    "left join estacoes e on (p.estacao_id = e.id)\n"
    "left join usuarios u on (p.acodusuario = u.acodusuario)";

// The open, approved requests on no order, per company and product.
const char* const SolicitacoesDesvinculadas =
    "(select sc.acodempresa, sc.codigo_produto, count(*) qtde from solicitacoes_compras sc where sc.status = 'A' and "
    "sc.status_aprov = 'A' and not exists (select 1 from itemspedido_solicitacoes x where x.solicitacao_compra_id = "
    "sc.id) group by sc.acodempresa, sc.codigo_produto)";

const char* const SqlItens =
    "select i.pedido_id, i.item_id, i.produto_id, i.descr_servico, i.qtde, i.quant_atend, i.aunidade, "
    "i.nunid_trans, i.valorunit, i.desconto, i.npercipi, i.vr_desconto, i.areferencia2, i.acodempresa, "
    "i.cotacao_item_id, i.status, i.datainclusao, i.qtde_decimais_qtde, i.qtde_decimais_valorunit, "
    "i.prazo_entrega, p.adescricao, p.dultimacompra, p.areferencia, p.acodbarras, sd.qtde qtde_solicit_desvinc, "
    "'T' excluir_item, 'T' estatistica, 'T' auditoria, 'T' solicitacoes\n"
    "from itemspedido i\n"
    "left join produtos p on (i.produto_id = p.acodproduto and p.acodempresa = i.acodempresa)\n"
    "left join %1 sd on (sd.codigo_produto = i.produto_id and sd.acodempresa = i.acodempresa)\n"
    "where i.pedido_id = :pedido_id\n"
    "order by i.item_id";

const char* const SqlSolicitacoes =
    "select i.id, i.solicitacao_compra_id, i.pedido_id, i.acodproduto, s.codigo cod_sc, s.descricao descr_sc, "
    "s.nome_solicitador, s.descricao_produto, s.status, s.status_aprov, s.tipo, s.origem, s.dh_criacao, "
    "s.dh_necessidade, s.dh_limite, s.unidade_produto, s.qtde, s.usuario_id, u.anomeusuario nome_usuario, "
    "po.numero num_ped_os, 'T' excluir_item\n"
    "from itemspedido_solicitacoes i\n"
    "inner join solicitacoes_compras s on (i.solicitacao_compra_id = s.id)\n"
    "left join pedidos po on (s.pedido_id = po.id)\n"
    "left join usuarios u on (s.usuario_id = u.acodusuario)\n"
    "where i.pedido_id = :pedido_id\n"
    "order by s.tipo, s.dh_necessidade, i.id";

double Numero(const QVariant& V) { return V.isNull() || !V.isValid() ? 0.0 : VarToFloat(V); }

QString DataTexto(const QVariant& V) {
    return V.isNull() || !V.isValid() ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy"), V.value<TDateTime>());
}

bool TemHora(const QVariant& V) {
    if (V.isNull() || !V.isValid()) return false;
    const double d = V.value<TDateTime>().Value();
    return std::abs(d - std::floor(d)) > 1e-9;
}

QString NomeFornecedor(const QVariant& Codigo) {
    QString nome;
    if (Codigo.isNull() || !Codigo.isValid() || !TFornecedores::ObterRazaoSocial(Codigo, nome)) return QString();
    return nome;
}

QString DescricaoFormaPgto(TDBContext Ctx, const QString& Codigo) {
    IConsultaPtr q = Consulta(Ctx, QStringLiteral("select descricao from formas_pgto where codigo = :codigo"),
                              {{"codigo", Codigo}});
    q->Open();
    return q->IsEmpty() ? QString() : q->Fields()[0].AsString().trimmed();
}

void ExigirMotivo(const QString& Motivo, const char* Mensagem) {
    if (Motivo.size() < 10) throw uAppCore::EValidationError(Tx(Mensagem));
}

// The request is on another open or approved order: the save or the approval stops.
void ConferirOutroPedido(TDBContext Ctx, int SolicitacaoId, int PedidoId, const char* Inicio) {
    IConsultaPtr q = Consulta(Ctx,
                              QStringLiteral("select first 1 s.codigo, s.codigo_produto, s.descricao_produto, s.status, "
                                             "i.pedido_id, p.numero from itemspedido_solicitacoes i "
                                             "inner join pedidos p on (i.pedido_id = p.id) "
                                             "inner join solicitacoes_compras s on (i.solicitacao_compra_id = s.id) "
                                             "where i.solicitacao_compra_id = :sc_id and i.pedido_id <> :pedido_id and "
                                             "p.status in ('A','P')"),
                              {{"sc_id", SolicitacaoId}, {"pedido_id", PedidoId}});
    q->Open();
    if (q->IsEmpty()) return;
    throw uAppCore::EValidationError(
        Format(Tx(Inicio) + Tx("\r\n\r\nSolicitação de compra vinculada ao item de outro pedido de compra.\r\n\r\n"
                             "Solicitação de compra No.: %.9d \r\nPedido de compra No.: %.11d \r\nProduto: %s-%s"),
               {q->FieldByName(QStringLiteral("codigo")).AsInteger(), q->FieldByName(QStringLiteral("numero")).AsInteger(),
                q->FieldByName(QStringLiteral("codigo_produto")).AsString().trimmed(),
                q->FieldByName(QStringLiteral("descricao_produto")).AsString().trimmed()}));
}

// Each link of the order with its line's quantities, in line order.
struct TVinculo {
    int SolicitacaoId;
    double Qtde, Atendida;
};

QList<TVinculo> Vinculos(TDBContext Ctx, int PedidoId) {
    IConsultaPtr q = Consulta(Ctx,
                              QStringLiteral("select s.solicitacao_compra_id, i.qtde, i.quant_atend "
                                             "from itemspedido i inner join itemspedido_solicitacoes s "
                                             "on (s.pedido_id = i.pedido_id and s.acodproduto = i.produto_id) "
                                             "where i.pedido_id = :id order by i.item_id, s.id"),
                              {{"id", PedidoId}});
    q->Open();
    QList<TVinculo> lista;
    for (; !q->Eof(); q->Next())
        lista.append({q->Fields()[0].AsInteger(), q->Fields()[1].AsFloat(), q->Fields()[2].AsFloat()});
    return lista;
}

// Two stations may hold the same order: the row is locked for this
// transaction and its stored status compared with the one the caller
// loaded, so the station that comes second stops without changing anything.
// An empty StatusCarregado compares nothing (the row is still locked).
void ConferirStatusGravado(TDBContext Ctx, int PedidoId, const QString& StatusCarregado) {
    const QString alterado = Tx("O pedido foi alterado por outra estação. Consulte-o novamente e tente outra vez.");
    QString gravado;
    try {
        IConsultaPtr q = Consulta(Ctx, QStringLiteral("select status from pedidos where id = :id with lock"),
                                  {{"id", PedidoId}});
        q->Open();
        if (q->IsEmpty()) throw uAppCore::EValidationError(Tx("Pedido de compra não encontrado"));
        gravado = q->Fields()[0].AsString().trimmed();
    } catch (const EIBError& e) {
        if (!e.IsLockConflict()) throw;
        throw EOperacaoInvalida(alterado);
    }
    if (!StatusCarregado.isEmpty() && gravado != StatusCarregado.trimmed()) throw EOperacaoInvalida(alterado);
}

}  // namespace dmPedidosCompra_impl

using namespace dmPedidosCompra_impl;

std::function<void(const QString&, const QString&, const QString&, double, TDBContext)>
    TPedidosCompra::IncluirNaCotacaoAutomatica;

TPedidosCompra::TPedidosCompra(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    cdsDados.setObjectName(QStringLiteral("cdsDados"));
    qryDados.Campos = QLatin1String(CamposCabecalho) + CaseStatus(QStringLiteral("p.status")) +
                      QStringLiteral(" descr_status, case p.status_atend when 'A' then 'Aberto' when 'P' then "
                                     "'Parcialmente atendido' when 'T' then 'Totalmente atendido' end descr_status_atend");
    qryDados.Tabelas = QLatin1String(TabelasCabecalho);
    DSMD.SetDataSet(&qryDados);
    qryItens.setObjectName(QStringLiteral("qryItens"));
    for (TIBQuery* q : {&qryItens, &qrySolicitacoes, &qryHist, &qryFormasPgto}) {
        q->SetDatabase(qryDados.Database());
        q->SetTransaction(qryDados.Transaction());
    }
    qryItens.SQL().SetText(QString::fromLatin1(SqlItens).arg(QLatin1String(SolicitacoesDesvinculadas)));
    qryItens.SetDataSource(&DSMD);
    qryItens.ParamByName(QStringLiteral("pedido_id")).SetDataType(ftInteger);
    dspDados.AddNestedDetail(qryItens, QStringLiteral("qryItens"));
    qrySolicitacoes.SQL().SetText(QLatin1String(SqlSolicitacoes));
    qrySolicitacoes.ParamByName(QStringLiteral("pedido_id")).SetDataType(ftInteger);
    qryHist.SQL().SetText(
        QStringLiteral("select h.row_id, h.pedido_id, h.data_hora, h.observacoes, h.status, h.usuario_id acodusuario, "
                       "u.anomeusuario, ") +
        CaseStatus(QStringLiteral("h.status")) +
        QStringLiteral(" desc_status from pedidos_hist h left join usuarios u on (h.usuario_id = u.acodusuario) "
                       "where h.pedido_id = :pedido_id order by h.data_hora, h.row_id"));
    qryHist.ParamByName(QStringLiteral("pedido_id")).SetDataType(ftInteger);
    qryFormasPgto.SQL().SetText(QStringLiteral(
        "select * from formas_pgto where linativo = 'F' and bin_and(coalesce(flags, 0), 2) = 0 order by codigo"));
    cdsSolicitacoes.SetProvider(&dspSolicitacoes);
    cdsHist.SetProvider(&dspHist);
    cdsFormasPgto.SetProvider(&dspFormasPgto);
    dspSolicitacoes.SetOptions(dspSolicitacoes.Options() | poPropogateChanges);
    dspSolicitacoes.SetUpdateTableName(QStringLiteral("ITEMSPEDIDO_SOLICITACOES"));
    dspSolicitacoes.BeforeUpdateRecord = [this](QObject*, TDataSet&, TDeltaDataSet& D, TUpdateKind K, bool&) {
        dspSolicitacoesBeforeUpdateRecord(D, K);
    };
    dspSolicitacoes.AfterUpdateRecord = [this](QObject*, TDataSet&, TDeltaDataSet& D, TUpdateKind K) {
        dspSolicitacoesAfterUpdateRecord(D, K);
    };

    cdsDados.SetProvider(&dspDados);
    cdsDados.AfterOpen = [this](TDataSet& D) { cdsDadosAfterOpen(D); };
    cdsDados.OnNewRecord = [this](TDataSet& D) { cdsDadosNewRecord(D); };
    cdsDados.BeforeDelete = [this](TDataSet&) {
        if (!cdsItens) return;
        cdsItens->First();
        while (!cdsItens->IsEmpty()) cdsItens->Delete();
    };
    cdsDados.BeforeCancel = [this](TDataSet&) {
        if (EmEdicao(cdsSolicitacoes)) cdsSolicitacoes.Cancel();
        if (cdsItens && EmEdicao(*cdsItens)) cdsItens->Cancel();
    };
    dspDados.OnGetTableName = [](QObject*, TDataSet& D, QString& T) {
        T = D.objectName() == u"qryItens" ? QStringLiteral("ITEMSPEDIDO") : QStringLiteral("PEDIDOS");
    };
    // The key's second name is read, never written; lines are found by order and number.
    dspDados.OnUpdateData = [](QObject*, TDeltaDataSet& D) {
        if (TField* f = D.FindField(QStringLiteral("pedido_id"))) f->SetProviderFlags({});
        // A stored line changed or deleted is found by its order and number (the query reads no id).
        TDeltaDataSet& itens = D.NestedDataSet(QStringLiteral("qryItens"));
        for (const char* c : {"pedido_id", "item_id"})
            if (TField* f = itens.FindField(QLatin1String(c))) f->SetProviderFlags(pfInUpdate | pfInWhere | pfInKey);
    };
    dspDados.AfterUpdateRecord = [this](QObject*, TDataSet& S, TDeltaDataSet& D, TUpdateKind K) {
        dspDadosAfterUpdateRecord(S, D, K);
    };
    cdsSolicitacoes.OnNewRecord = [this](TDataSet& D) { cdsSolicitacoesNewRecord(D); };
    cdsSolicitacoes.OnFilterRecord = [this](TDataSet& D, bool& Aceitar) {
        const QString produto =
            cdsItens && cdsItens->Active() && !cdsItens->IsEmpty() ? cdsItens->FieldByName(QStringLiteral("produto_id")).AsString().trimmed()
                                                                  : QString();
        Aceitar = D.FieldByName(QStringLiteral("acodproduto")).AsString().trimmed() == produto;
    };
    cdsSolicitacoes.BeforeInsert = [this](TDataSet&) {
        if (cdsItens && cdsItens->State() == dsBrowse && !cdsItens->IsEmpty()) cdsItens->Edit();
    };
    cdsSolicitacoes.BeforeEdit = cdsSolicitacoes.BeforeInsert;
    cdsSolicitacoes.BeforeDelete = cdsSolicitacoes.BeforeInsert;
    cdsFormasPgto.Open();
}

TPedidosCompra::~TPedidosCompra() {
    cdsSolicitacoes.OnFilterRecord = nullptr;
    cdsSolicitacoes.BeforeInsert = nullptr;
    cdsSolicitacoes.BeforeEdit = nullptr;
    cdsSolicitacoes.BeforeDelete = nullptr;
    cdsSolicitacoes.Close();
    cdsDados.AfterOpen = nullptr;
    cdsDados.BeforeDelete = nullptr;
    cdsDados.BeforeCancel = nullptr;
    cdsDados.Close();
    dspDados.OnGetTableName = nullptr;
    dspDados.OnUpdateData = nullptr;
    dspDados.AfterUpdateRecord = nullptr;
}

TDataSet& TPedidosCompra::GetDataSet() { return cdsDados; }

TClientDataSet& TPedidosCompra::Itens() { return *cdsItens; }

bool TPedidosCompra::AbrirPor(const QString& Campo, const QVariant& Valor, bool DaEmpresa) {
    const bool nulo = Valor.isNull() || !Valor.isValid();
    QStringList condicoes{nulo ? Campo + QStringLiteral(" is null") : Campo + QStringLiteral(" = :valor"),
                          QStringLiteral("p.tipo = 'C'")};
    QVariantMap parametros;
    if (!nulo) parametros.insert(QStringLiteral("valor"), Valor);
    if (DaEmpresa) {
        condicoes << QStringLiteral("p.acodempresa = :empresa");
        parametros.insert(QStringLiteral("empresa"), CodigoEmpresa());
    }
    const bool achou = AbrirComCondicoes(condicoes, parametros);
    AbrirDetalhes();
    return achou;
}

bool TPedidosCompra::FindByKey(const QVariant& Key) { return AbrirPor(QStringLiteral("p.id"), Key); }

// Each company numbers its orders from 1: the number names an order only
// within the current company.
bool TPedidosCompra::FindByNumero(const QVariant& Numero) { return AbrirPor(QStringLiteral("p.numero"), Numero, true); }

bool TPedidosCompra::FindAll(const QString&, int) {
    const bool achou = AbrirComCondicoes({QStringLiteral("p.acodempresa = :empresa"), QStringLiteral("p.tipo = 'C'")},
                                         {{QStringLiteral("empresa"), CodigoEmpresa()}});
    AbrirDetalhes();
    return achou;
}

bool TPedidosCompra::CheckExist(const QVariant& Key) { return ExisteChave(QStringLiteral("pedidos"), QStringLiteral("id"), Key); }

void TPedidosCompra::AbrirDetalhes() {
    const QVariant id = cdsDados.IsEmpty() ? QVariant() : cdsDados.FieldByName(QStringLiteral("id")).Value();
    for (TIBQuery* q : {&qrySolicitacoes, &qryHist}) q->ParamByName(QStringLiteral("pedido_id")).SetValue(id);
    cdsSolicitacoes.Close();
    cdsSolicitacoes.Open();
    for (const auto& f : cdsSolicitacoes.Fields()) f->SetRequired(false);
    cdsSolicitacoes.FieldByName(QStringLiteral("cod_sc")).OnValidate = [this](TField& F) { ValidarCodigoSolicitacao(F); };
    cdsSolicitacoes.FieldByName(QStringLiteral("cod_sc")).OnChange = [this](TField& F) { PreencherVinculo(F); };
    cdsSolicitacoes.FieldByName(QStringLiteral("excluir_item")).OnGetText = [](TField& F, QString& Texto, bool) {
        Texto = F.DataSet()->FieldByName(QStringLiteral("cod_sc")).IsNull() ? QString() : QString(QChar(0x2716));
    };
    cdsSolicitacoes.SetFiltered(true);
    cdsHist.Close();
    cdsHist.Open();
}

void TPedidosCompra::cdsDadosAfterOpen(TDataSet& DataSet) {
    for (const auto& f : DataSet.Fields()) f->SetRequired(false);
    TField& aninhado = DataSet.FieldByName(QStringLiteral("qryItens"));
    TClientDataSet& itens = cdsDados.NestedDataSet(QStringLiteral("qryItens"));
    if (itens.DataSetField() != &aninhado) itens.SetDataSetField(&aninhado);
    cdsItens = &itens;
    CriarCamposCalculadosItens();
    LigarItens();
    LigarCampos();
}

// The lines' figures in the product's base unit and the net value; made once,
// on the first packet, because a calculated field joins a closed data set only.
void TPedidosCompra::CriarCamposCalculadosItens() {
    TClientDataSet& itens = *cdsItens;
    if (itens.FindField(QStringLiteral("Total"))) return;
    itens.Close();
    itens.AddField(QStringLiteral("NQtde_Trans"), ftFloat, 0, fkCalculated).SetDisplayLabel(Tx("Qtde Conv."));
    itens.AddField(QStringLiteral("NPreco_Trans"), ftCurrency, 0, fkCalculated).SetDisplayLabel(Tx("Preço Conv."));
    itens.AddField(QStringLiteral("Total"), ftCurrency, 0, fkCalculated).SetDisplayLabel(Tx("Vr. Total"));
    itens.OnCalcFields = [](TDataSet& D) {
        const double qtde = D.FieldByName(QStringLiteral("qtde")).AsFloat();
        const double fator = D.FieldByName(QStringLiteral("nunid_trans")).AsFloat();
        const ::Currency unitario = D.FieldByName(QStringLiteral("valorunit")).AsCurrency();
        D.FieldByName(QStringLiteral("NQtde_Trans")).SetAsFloat(qtde * fator);
        D.FieldByName(QStringLiteral("NPreco_Trans"))
            .SetAsCurrency(std::abs(fator) < 0.00001 ? ::Currency() : DividirPorTaxa(unitario, fator, TRegraDinheiro::ABNT, 4));
        const double desconto = D.FieldByName(QStringLiteral("desconto")).AsFloat();
        const double ipi = D.FieldByName(QStringLiteral("npercipi")).AsFloat();
        const ::Currency bruto = AplicarTaxa(unitario, qtde, TRegraDinheiro::MeioAcima);
        D.FieldByName(QStringLiteral("Total"))
            .SetAsCurrency(AplicarTaxa(bruto, (1 - desconto / 100) * (1 + ipi / 100), TRegraDinheiro::MeioAcima));
    };
    itens.Open();
    itens.FieldByName(QStringLiteral("NQtde_Trans")).SetDisplayFormat(QStringLiteral(",0.###"));
    for (const char* c : {"NPreco_Trans", "Total"}) itens.FieldByName(QLatin1String(c)).SetDisplayFormat(QStringLiteral(",0.00"));
}

void TPedidosCompra::LigarItens() {
    TClientDataSet& itens = *cdsItens;
    for (const auto& f : itens.Fields()) f->SetRequired(false);
    itens.OnNewRecord = [this](TDataSet& D) { cdsItensNewRecord(D); };
    const auto editarPedido = [this](TDataSet&) {
        if (cdsDados.State() == dsBrowse && !cdsDados.IsEmpty()) cdsDados.Edit();
    };
    itens.BeforeInsert = editarPedido;
    itens.BeforeEdit = editarPedido;
    itens.BeforeDelete = [this, editarPedido](TDataSet& D) {
        editarPedido(D);
        // A line leaves with its links.
        cdsSolicitacoes.SetFiltered(true);
        cdsSolicitacoes.First();
        while (!cdsSolicitacoes.IsEmpty()) cdsSolicitacoes.Delete();
    };
    // The links shown are the current line's: the filter is read again for it
    // (setting it on while it is on keeps the last line's rows).
    itens.AfterScroll = [this](TDataSet&) {
        if (!cdsSolicitacoes.Active()) return;
        cdsSolicitacoes.SetFiltered(false);
        cdsSolicitacoes.SetFiltered(true);
    };
    for (const char* c : {"valorunit"}) itens.FieldByName(QLatin1String(c)).SetDisplayFormat(QStringLiteral(",0.00##"));
    for (const char* c : {"qtde", "quant_atend", "nunid_trans"})
        itens.FieldByName(QLatin1String(c)).SetDisplayFormat(QStringLiteral(",0.###"));
    for (const char* c : {"desconto", "npercipi"}) itens.FieldByName(QLatin1String(c)).SetDisplayFormat(QStringLiteral("0.00"));
    // The quick-access columns show a mark, the requests' one only while unlinked requests wait.
    const std::pair<const char*, const char*> marcas[] = {
        {"excluir_item", "\u2716"}, {"auditoria", "\u2261"}, {"estatistica", "\u25a4"}, {"solicitacoes", "+"}};
    for (const auto& [campo, marca] : marcas)
        itens.FieldByName(QLatin1String(campo)).OnGetText = [marca = QString::fromUtf8(marca)](TField& F, QString& Texto, bool) {
            TDataSet& d = *F.DataSet();
            const bool produto = !d.FieldByName(QStringLiteral("produto_id")).AsString().trimmed().isEmpty();
            const bool solicitacoes = F.FieldName().compare(QLatin1String("solicitacoes"), Qt::CaseInsensitive) != 0 ||
                                      d.FieldByName(QStringLiteral("qtde_solicit_desvinc")).AsFloat() > 0;
            Texto = produto && solicitacoes ? marca : QString();
        };
    // The order's totals, from each line's values as the print computes them;
    // the IPI is the one the order's value carries (on the discounted line),
    // so gross − discount + IPI is the order's value on the screen.
    itens.Aggregates().Clear();
    const auto soma = [&itens](const char* Nome, ::Currency (*Valor)(const TValoresItem&)) {
        itens.Aggregates().Add(QLatin1String(Nome), QStringLiteral("SUM()")).RowValue = [Valor](TDataSet& D) {
            return QVariant::fromValue(Valor(ValoresItem(D.FieldByName(QStringLiteral("qtde")).AsFloat(),
                                                         D.FieldByName(QStringLiteral("valorunit")).AsCurrency(),
                                                         D.FieldByName(QStringLiteral("desconto")).AsFloat(),
                                                         D.FieldByName(QStringLiteral("npercipi")).AsFloat())));
        };
    };
    soma("NValorBruto", [](const TValoresItem& V) { return V.Bruto; });
    soma("NSumDesc", [](const TValoresItem& V) { return V.Desconto; });
    soma("NSumIPI", [](const TValoresItem& V) { return V.ValorIpi; });
    soma("TotalPedido", [](const TValoresItem& V) { return V.Total(); });
    itens.Aggregates().Add(QStringLiteral("QtdeItens"), QStringLiteral("COUNT(*)"));
    itens.SetAggregatesActive(true);
    itens.BeforePost = [this](TDataSet& D) {
        if (VerificarEstoqueMinimo && OnConfirmar && !IgnorarEventos)
            ConferirEstoqueMinimoItem(D.FieldByName(QStringLiteral("produto_id")).AsString().trimmed());
    };

    const auto percentual = [](TField& F) {
        if (F.IsNull())
            throw uAppCore::EValidationError(
                Format(Tx("Campo requerido (%s). Faixa de valores válidos: 0..100"), {F.DisplayLabel()}));
        if (F.AsFloat() < 0 || F.AsFloat() > 100)
            throw uAppCore::EValidationError(
                Format(Tx("Valor fora da faixa para o campo (%s). Faixa de valores válidos: 0..100"), {F.DisplayLabel()}));
    };
    itens.FieldByName(QStringLiteral("desconto")).OnValidate = percentual;
    itens.FieldByName(QStringLiteral("npercipi")).OnValidate = percentual;
    itens.FieldByName(QStringLiteral("valorunit")).OnValidate = [](TField& F) {
        if (F.IsNull()) throw uAppCore::EValidationError(Format(Tx("Campo requerido: (%s)"), {F.DisplayLabel()}));
        if (F.AsFloat() < -0.0001)
            throw uAppCore::EValidationError(
                Format(Tx("Não são permitidos números negativos neste campo: (%s)"), {F.DisplayLabel()}));
    };
    itens.FieldByName(QStringLiteral("nunid_trans")).OnValidate = [](TField& F) {
        if (F.IsNull() || F.AsFloat() > 0.001) return;
        TDataSet& d = *F.DataSet();
        throw uAppCore::EValidationError(
            Format(Tx("Unidade de transformação não pode ser 0. Verifique o item %s-%s e tente novamente"),
                   {d.FieldByName(QStringLiteral("produto_id")).DisplayText(),
                    d.FieldByName(QStringLiteral("descr_servico")).DisplayText()}));
    };
    itens.FieldByName(QStringLiteral("aunidade")).OnValidate = [this](TField& F) {
        if (IgnorarEventos || F.AsString().trimmed().isEmpty()) return;
        TUnidadesMedida unidades(nullptr, Ctx);
        if (!unidades.FindByKey(F.AsString().trimmed()))
            throw uAppCore::EValidationError(
                Format(Tx("Unidade de medida (%s) inválida ou não cadastrada. Cadastre-a no cadastro de unidades de "
                         "medida e tente novamente"),
                       {F.AsString().trimmed()}));
    };
    itens.FieldByName(QStringLiteral("aunidade")).OnChange = [this](TField& F) {
        if (IgnorarEventos) return;
        TField& fator = F.DataSet()->FieldByName(QStringLiteral("nunid_trans"));
        if (F.IsNull()) {
            fator.Clear();
            return;
        }
        TProdutosUnidades unidades(nullptr, Ctx);
        const bool achou =
            unidades.Localizar(F.DataSet()->FieldByName(QStringLiteral("produto_id")).AsString().trimmed(), F.AsString().trimmed());
        fator.SetAsFloat(achou ? unidades.GetFatorConv() : 1.0);
    };
    TField& produto = itens.FieldByName(QStringLiteral("produto_id"));
    produto.OnSetText = [](TField& F, const QString& T) { FormatarCodigoProduto(F, T); };
    int tipo = 0;
    for (const char* c : {"produto_id", "areferencia", "acodbarras"}) {
        TField& campo = itens.FieldByName(QLatin1String(c));
        const QString coluna = tipo == 0 ? QStringLiteral("acodproduto") : QLatin1String(c);
        campo.OnValidate = [this, coluna](TField& F) {
            if (IgnorarEventos || F.AsString().trimmed().isEmpty()) return;
            IConsultaPtr q = Consulta(Ctx,
                                      QStringLiteral("select count(*) from produtos where %1 = :codigo and "
                                                     "acodempresa = :empresa")
                                          .arg(coluna),
                                      {{"codigo", F.AsString().trimmed()}, {"empresa", CodigoEmpresa()}});
            q->Open();
            if (q->Fields()[0].AsInteger() == 0)
                throw uAppCore::EValidationError(QStringLiteral("Produto não cadastrado"));
        };
        campo.OnChange = [this, tipo](TField& F) {
            if (IgnorarEventos || FCarregandoProduto) return;
            FCarregandoProduto = true;
            const auto fim = qScopeGuard([this] { FCarregandoProduto = false; });
            CarregarProduto(F.AsString().trimmed(), tipo);
        };
        ++tipo;
    }
}

void TPedidosCompra::LigarCampos() {
    const auto naoNegativo = [](TField& F) {
        if (F.IsNull()) throw uAppCore::EValidationError(Format(Tx("Campo requerido: (%s)"), {F.DisplayLabel()}));
        if (F.AsFloat() < -0.0001)
            throw uAppCore::EValidationError(
                Format(Tx("Não são permitidos números negativos neste campo: (%s)"), {F.DisplayLabel()}));
    };
    for (const char* c : {"vr_frete", "valorpedido", "nvalorbruto", "nvalordesc", "nvaloracres", "nvalordescit"}) {
        cdsDados.FieldByName(QLatin1String(c)).OnValidate = naoNegativo;
        cdsDados.FieldByName(QLatin1String(c)).SetDisplayFormat(QStringLiteral(",0.00"));
    }
    for (const char* c : {"peso_liq", "peso_bruto"}) cdsDados.FieldByName(QLatin1String(c)).SetDisplayFormat(QStringLiteral(",0.000"));
    cdsDados.FieldByName(QStringLiteral("percentualdesconto")).OnValidate = [](TField& F) {
        if (F.IsNull())
            throw uAppCore::EValidationError(
                Format(Tx("Campo requerido (%s). Faixa de valores válidos: 0..100"), {F.DisplayLabel()}));
        if (F.AsFloat() < 0 || F.AsFloat() > 100)
            throw uAppCore::EValidationError(
                Format(Tx("Valor fora da faixa para o campo (%s). Faixa de valores válidos: 0..100"), {F.DisplayLabel()}));
    };
    cdsDados.FieldByName(QStringLiteral("dias_entrega")).OnValidate = [](TField& F) {
        if (!F.IsNull() && F.AsInteger() < 0)
            throw uAppCore::EValidationError(Tx("Informe uma quantidade de dias de entrega válido e tente novamente"));
    };
    cdsDados.FieldByName(QStringLiteral("data_entrega")).OnValidate = [this](TField& F) {
        if (F.IsNull()) return;
        const TField& emissao = cdsDados.FieldByName(QStringLiteral("dataemissao"));
        if (!emissao.IsNull() && DateOf(F.AsDateTime()) < DateOf(emissao.AsDateTime()))
            throw uAppCore::EValidationError(
                Tx("Informe uma data de entrega superior a data de emissão do pedido e tente novamente"));
    };
    cdsDados.FieldByName(QStringLiteral("dias_entrega")).OnChange = [this](TField& F) {
        if (IgnorarEventos || FTratandoEntrega) return;
        TField& entrega = cdsDados.FieldByName(QStringLiteral("data_entrega"));
        if (F.IsNull())
            entrega.Clear();
        else
            entrega.SetAsDateTime(cdsDados.FieldByName(QStringLiteral("dataemissao")).AsDateTime() + F.AsInteger());
    };
    cdsDados.FieldByName(QStringLiteral("data_entrega")).OnChange = [this](TField& F) {
        if (IgnorarEventos) return;
        FTratandoEntrega = true;
        const auto fim = qScopeGuard([this] { FTratandoEntrega = false; });
        TField& dias = cdsDados.FieldByName(QStringLiteral("dias_entrega"));
        if (F.IsNull())
            dias.Clear();
        else
            dias.SetAsInteger(int(std::floor(DateOf(F.AsDateTime()) - DateOf(cdsDados.FieldByName(QStringLiteral("dataemissao")).AsDateTime()))));
    };
    cdsDados.FieldByName(QStringLiteral("acodfornecedor")).OnChange = [this](TField& F) {
        if (IgnorarEventos) return;
        const char* const colunas[] = {"nome_forn", "cpf_cnpj_forn", "fone_forn", "endereco_forn", "numero_forn",
                                       "cidade_forn", "bairro_forn", "cep_forn", "uf_forn"};
        for (const char* c : colunas) cdsDados.FieldByName(QLatin1String(c)).Clear();
        if (F.IsNull()) return;
        TFornecedores fornecedores(nullptr, Ctx);
        if (!fornecedores.FindByKey(F.Value()))
            throw uAppCore::ERecNotFoundError(Tx("Fornecedor não cadastrado"));
        TDataSet& f = fornecedores.GetDataSet();
        const auto copiar = [&](const char* Destino, const char* Origem) {
            cdsDados.FieldByName(QLatin1String(Destino)).SetValue(f.FieldByName(QLatin1String(Origem)).Value());
        };
        copiar("nome_forn", "arazaosocial");
        const QString cnpj = f.FieldByName(QStringLiteral("acgc")).AsString().trimmed();
        cdsDados.FieldByName(QStringLiteral("cpf_cnpj_forn"))
            .SetAsString(cnpj.isEmpty() ? f.FieldByName(QStringLiteral("acpf")).AsString().trimmed() : cnpj);
        copiar("fone_forn", "afone");
        copiar("endereco_forn", "aendereco");
        copiar("numero_forn", "nnumero");
        copiar("cidade_forn", "acidade");
        copiar("bairro_forn", "abairro");
        copiar("cep_forn", "acep");
        copiar("uf_forn", "auf");
    };
    cdsDados.FieldByName(QStringLiteral("transp_id")).OnChange = [this](TField& F) {
        if (IgnorarEventos) return;
        for (const char* c : {"nome_transp", "cpf_cnpj_transp", "fone_transp"}) cdsDados.FieldByName(QLatin1String(c)).Clear();
        if (F.IsNull()) return;
        IConsultaPtr q = Consulta(Ctx,
                                  QStringLiteral("select arazaosocial, acpf, acgc, afone from fornecedor where "
                                                 "acodfornecedor = :c and acodempresa = :e and atipocadastro = 'T'"),
                                  {{"c", F.Value()}, {"e", CodigoEmpresa()}});
        q->Open();
        if (q->IsEmpty()) throw uAppCore::ERecNotFoundError(Tx("Transportador não cadastrado"));
        cdsDados.FieldByName(QStringLiteral("nome_transp")).SetValue(q->FieldByName(QStringLiteral("arazaosocial")).Value());
        const QString cpf = q->FieldByName(QStringLiteral("acpf")).AsString().trimmed();
        cdsDados.FieldByName(QStringLiteral("cpf_cnpj_transp"))
            .SetAsString(cpf.isEmpty() ? q->FieldByName(QStringLiteral("acgc")).AsString().trimmed() : cpf);
        cdsDados.FieldByName(QStringLiteral("fone_transp")).SetValue(q->FieldByName(QStringLiteral("afone")).Value());
    };
}

void TPedidosCompra::cdsDadosNewRecord(TDataSet&) {
    const auto definir = [this](const char* Campo, const QVariant& Valor) {
        cdsDados.FieldByName(QLatin1String(Campo)).SetValue(Valor);
    };
    definir("estacao_id", IdEstacao());
    definir("acodusuario", CodigoUsuario());
    definir("acodempresa", CodigoEmpresa());
    for (const auto& [campo, letra] : {std::pair{"tiponota", "C"}, {"tipo", "C"}, {"status", "A"}, {"status_atend", "A"},
                                       {"acodnatope", "1102"}, {"tipo_frete", "1"}, {"faturado", "F"}, {"domicilio", "F"}})
        definir(campo, QLatin1String(letra));
    cdsDados.FieldByName(QStringLiteral("dataemissao")).SetAsDateTime(Date());
    cdsDados.FieldByName(QStringLiteral("dias_entrega")).SetAsInteger(1);
    for (const char* c : {"transp_id", "acondicao_pgto", "condicoes_comercializacao", "cotacao_id"})
        cdsDados.FieldByName(QLatin1String(c)).Clear();
    for (const char* c : {"volume", "nvalor_ent", "vr_frete", "valorpedido", "nvalorbruto", "nvalordesc", "nvaloracres",
                          "nvalordescit", "nvalorcredito", "peso_liq", "peso_bruto", "percentualdesconto",
                          "percentualacrescimo"})
        cdsDados.FieldByName(QLatin1String(c)).SetAsInteger(0);
}

void TPedidosCompra::cdsItensNewRecord(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("item_id")).SetAsInteger(ProximoItemId());
    DataSet.FieldByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresa());
    for (const char* c : {"quant_atend", "desconto", "npercipi", "vr_desconto"})
        DataSet.FieldByName(QLatin1String(c)).SetAsInteger(0);
    DataSet.FieldByName(QStringLiteral("status")).SetAsString(QStringLiteral("E"));
    DataSet.FieldByName(QStringLiteral("datainclusao")).SetAsDateTime(Now());
    DataSet.FieldByName(QStringLiteral("prazo_entrega")).SetAsInteger(1);
    DataSet.FieldByName(QStringLiteral("qtde_decimais_qtde")).SetAsInteger(3);
    DataSet.FieldByName(QStringLiteral("qtde_decimais_valorunit")).SetAsInteger(2);
}

void TPedidosCompra::ValidarCodigoSolicitacao(TField& Campo) {
    if (IgnorarEventos || FPreenchendoVinculo || Campo.IsNull()) return;
    IConsultaPtr q = Consulta(Ctx,
                              QStringLiteral("select s.codigo, s.descricao, s.codigo_produto, s.unidade_produto, s.status, "
                                             "s.status_aprov from solicitacoes_compras s where s.codigo = :codigo and "
                                             "s.acodempresa = :empresa"),
                              {{"codigo", Campo.AsInteger()}, {"empresa", CodigoEmpresa()}});
    q->Open();
    if (q->IsEmpty()) throw uAppCore::EValidationError(Tx("Solicitação de compra não cadastrada."));
    const auto texto = [&q](const char* c) { return q->FieldByName(QLatin1String(c)).AsString().trimmed(); };
    const auto falhar = [&](const char* Mensagem) {
        throw uAppCore::EValidationError(Format(Tx(Mensagem), {q->FieldByName(QStringLiteral("codigo")).AsInteger(),
                                                               texto("descricao")}));
    };
    if (texto("status_aprov") == u"R") falhar("Erro: A solicitação de compra %.9d-%s, foi recusada");
    if (texto("status_aprov") == u"P") falhar("Erro: A solicitação de compra %.9d-%s, ainda não foi aprovada");
    if (texto("status") == u"C") falhar("Erro: A solicitação de compra %.9d-%s, está cancelada");
    if (texto("status") == u"F") falhar("Erro: A solicitação de compra %.9d-%s, já foi comprada e está finalizada");
    if (cdsItens && !cdsItens->IsEmpty() &&
        texto("codigo_produto").compare(cdsItens->FieldByName(QStringLiteral("produto_id")).AsString().trimmed(),
                                        Qt::CaseInsensitive) != 0)
        falhar("Erro: O produto da solicitação de compra %.9d-%s, difere do item do pedido de compra.");
}

void TPedidosCompra::PreencherVinculo(TField& Campo) {
    if (IgnorarEventos || FPreenchendoVinculo) return;
    FPreenchendoVinculo = true;
    const auto fim = qScopeGuard([this] { FPreenchendoVinculo = false; });
    TDataSet& v = *Campo.DataSet();
    const char* const colunas[] = {"solicitacao_compra_id", "descr_sc", "nome_solicitador", "descricao_produto",
                                   "status", "status_aprov", "tipo", "origem", "dh_criacao", "dh_necessidade",
                                   "dh_limite", "unidade_produto", "qtde", "usuario_id", "nome_usuario", "num_ped_os"};
    IConsultaPtr q;
    if (!Campo.IsNull()) {
        q = Consulta(Ctx,
                     QStringLiteral("select s.id solicitacao_compra_id, s.codigo_produto, s.descricao descr_sc, "
                                    "s.nome_solicitador, s.descricao_produto, s.status, s.status_aprov, s.tipo, s.origem, "
                                    "s.dh_criacao, s.dh_necessidade, s.dh_limite, s.unidade_produto, s.qtde, s.usuario_id, "
                                    "u.anomeusuario nome_usuario, po.numero num_ped_os from solicitacoes_compras s "
                                    "left join pedidos po on (s.pedido_id = po.id) left join usuarios u on "
                                    "(s.usuario_id = u.acodusuario) where s.codigo = :codigo and s.acodempresa = :empresa"),
                     {{"codigo", Campo.AsInteger()}, {"empresa", CodigoEmpresa()}});
        q->Open();
    }
    const bool achou = q && !q->IsEmpty();
    for (const char* c : colunas)
        if (TField* f = v.FindField(QLatin1String(c))) f->SetValue(achou ? q->FieldByName(QLatin1String(c)).Value() : QVariant());
    if (achou) v.FieldByName(QStringLiteral("acodproduto")).SetValue(q->FieldByName(QStringLiteral("codigo_produto")).Value());
}

void TPedidosCompra::cdsSolicitacoesNewRecord(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("id")).SetAsInteger(ProximoIdSolicitacao());
    if (cdsItens && !cdsItens->IsEmpty())
        DataSet.FieldByName(QStringLiteral("acodproduto")).SetValue(cdsItens->FieldByName(QStringLiteral("produto_id")).Value());
}

int TPedidosCompra::ProximoItemId() {
    TClientDataSet clone;
    clone.CloneCursor(*cdsItens, true);
    int maior = 0;
    for (clone.First(); !clone.Eof(); clone.Next())
        maior = std::max(maior, clone.FieldByName(QStringLiteral("item_id")).AsInteger());
    return maior + 1;
}

int TPedidosCompra::ProximoIdSolicitacao() {
    TClientDataSet clone;
    clone.CloneCursor(cdsSolicitacoes, true);
    int maior = 0;
    for (clone.First(); !clone.Eof(); clone.Next())
        maior = std::max(maior, clone.FieldByName(QStringLiteral("id")).AsInteger());
    return maior + 1;
}

// ---- Accessors.

int TPedidosCompra::GetId() { return cdsDados.FieldByName(QStringLiteral("id")).AsInteger(); }
int TPedidosCompra::GetNumero() { return cdsDados.FieldByName(QStringLiteral("numero")).AsInteger(); }
QString TPedidosCompra::GetStatus() { return cdsDados.FieldByName(QStringLiteral("status")).AsString().trimmed(); }
void TPedidosCompra::SetStatus(const QString& Valor) { cdsDados.FieldByName(QStringLiteral("status")).SetAsString(Valor); }
void TPedidosCompra::SetStatusAtend(const QString& Valor) {
    cdsDados.FieldByName(QStringLiteral("status_atend")).SetAsString(Valor);
}
QVariant TPedidosCompra::GetFornecedor() { return cdsDados.FieldByName(QStringLiteral("acodfornecedor")).Value(); }
void TPedidosCompra::SetFornecedor(const QVariant& Valor) {
    cdsDados.FieldByName(QStringLiteral("acodfornecedor")).SetValue(Valor);
}
QVariant TPedidosCompra::GetTransportador() { return cdsDados.FieldByName(QStringLiteral("transp_id")).Value(); }
QString TPedidosCompra::GetTipoFrete() { return cdsDados.FieldByName(QStringLiteral("tipo_frete")).AsString().trimmed(); }
void TPedidosCompra::SetFormaPgto(const QString& Valor) {
    cdsDados.FieldByName(QStringLiteral("formapgto")).SetAsString(Valor);
}
void TPedidosCompra::SetDataEmissao(TDateTime Valor) {
    cdsDados.FieldByName(QStringLiteral("dataemissao")).SetAsDateTime(Valor);
}
void TPedidosCompra::SetCotacaoId(const QVariant& Valor) {
    cdsDados.FieldByName(QStringLiteral("cotacao_id")).SetValue(Valor);
}
void TPedidosCompra::SetValorPedido(::Currency Valor) { DefinirDinheiro("valorpedido", Valor); }
void TPedidosCompra::SetValorBruto(::Currency Valor) { DefinirDinheiro("nvalorbruto", Valor); }

QString TPedidosCompra::DescricaoTipoFrete(const QString& TipoFrete) {
    const QString t = TipoFrete.trimmed();
    if (t == u"0") return QStringLiteral("0. Remetente (CIF)");
    if (t == u"1") return QString::fromUtf8("1. Destinatário (FOB)");
    if (t == u"2") return QStringLiteral("2. Terceiros");
    if (t == u"3") return QString::fromUtf8("3. Transporte Próprio por conta do Remetente");
    if (t == u"4") return QString::fromUtf8("4. Transporte Próprio por conta do Destinatário");
    return QStringLiteral("9. Sem Frete");
}

QString TPedidosCompra::DescricaoStatus(const QString& Status) {
    const QString s = Status.trimmed();
    if (s == u"A") return QStringLiteral("Em Aberto");
    if (s == u"G") return QString::fromUtf8("Ag. Aprovação");
    if (s == u"P") return QStringLiteral("Pendente");
    if (s == u"B") return QStringLiteral("Baixado");
    if (s == u"C") return QStringLiteral("Cancelado");
    return QString();
}

QString TPedidosCompra::DescricaoStatusAtend(const QString& StatusAtend) {
    const QString s = StatusAtend.trimmed();
    if (s == u"A") return QStringLiteral("Aberto");
    if (s == u"P") return QStringLiteral("Parcialmente atendido");
    if (s == u"T") return QStringLiteral("Totalmente atendido");
    return QString();
}

// ---- Product entry.

bool TPedidosCompra::CarregarProduto(const QString& Codigo, int TipoCodigo) {
    static const char* const colunas[] = {"acodproduto", "areferencia", "acodbarras"};
    if (TipoCodigo < 0 || TipoCodigo > 2)
        throw EArgumentoInvalido(Tx("Tipo de código do produto não implementado."));
    TDataSet& item = *cdsItens;
    const auto limpar = [&item] {
        for (const char* c : {"valorunit", "aunidade", "qtde", "quant_atend", "desconto", "npercipi", "adescricao",
                              "dultimacompra", "areferencia2", "nunid_trans", "qtde_solicit_desvinc"})
            item.FieldByName(QLatin1String(c)).Clear();
    };
    const char* const outros[3][2] = {{"areferencia", "acodbarras"}, {"produto_id", "acodbarras"}, {"produto_id", "areferencia"}};
    if (Codigo.trimmed().isEmpty()) {
        limpar();
        return false;
    }
    const QString coluna = QLatin1String(colunas[TipoCodigo]);
    IConsultaPtr t = Consulta(
        Ctx, QStringLiteral("select tipoproduto from produtos where %1 = :codigo and acodempresa = :empresa").arg(coluna),
        {{"codigo", Codigo}, {"empresa", CodigoEmpresa()}});
    t->Open();
    const QString tipo = t->IsEmpty() ? QString() : t->Fields()[0].AsString().trimmed();
    if (tipo == u"2" || tipo == u"3")
        throw uAppCore::EValidationError(Tx("Não possível adicionar serviços ao pedido de compra"));
    IConsultaPtr q = Consulta(
        Ctx,
        QStringLiteral("select p.acodproduto, p.adescricao, p.aunidade, p.tipoproduto, p.areferencia, p.acodbarras, "
                       "case when p.nprecocompra_nf > 0 then p.nprecocompra_nf else p.nprecocompra end valorunit, "
                       "p.nprecocompra, p.nipi, p.npeso_bruto, p.npeso_liq, p.dultimacompra, sd.qtde qtde_solicit_desvinc "
                       "from produtos p left join %1 sd on (sd.codigo_produto = p.acodproduto and sd.acodempresa = p.acodempresa) "
                       "where p.%2 = :codigo and p.acodempresa = :empresa")
            .arg(QLatin1String(SolicitacoesDesvinculadas), coluna),
        {{"codigo", Codigo}, {"empresa", CodigoEmpresa()}});
    q->Open();
    if (q->IsEmpty()) {
        for (const char* c : outros[TipoCodigo]) item.FieldByName(QLatin1String(c)).Clear();
        limpar();
        return false;
    }
    const auto campo = [&q](const char* Nome) { return q->FieldByName(QLatin1String(Nome)).Value(); };
    const char* const origem[3][2] = {{"areferencia", "acodbarras"}, {"acodproduto", "acodbarras"}, {"acodproduto", "areferencia"}};
    for (int i = 0; i < 2; ++i) item.FieldByName(QLatin1String(outros[TipoCodigo][i])).SetValue(campo(origem[TipoCodigo][i]));
    for (const char* c : {"qtde", "quant_atend", "valorunit", "desconto", "npercipi", "qtde_solicit_desvinc"})
        item.FieldByName(QLatin1String(c)).SetAsInteger(0);
    const QString produto = q->FieldByName(QStringLiteral("acodproduto")).AsString().trimmed();
    TProdutosUnidades unidades(nullptr, Ctx);
    const QString unidadeAtual = item.FieldByName(QStringLiteral("aunidade")).AsString().trimmed();
    if (!unidadeAtual.isEmpty() && unidades.Localizar(produto, unidadeAtual)) {
        // The line keeps the alternative unit it carries; its price is typed.
        item.FieldByName(QStringLiteral("nunid_trans")).SetAsFloat(unidades.GetFatorConv());
    } else {
        item.FieldByName(QStringLiteral("nunid_trans")).SetAsFloat(1);
        item.FieldByName(QStringLiteral("valorunit")).SetValue(campo("valorunit"));
        item.FieldByName(QStringLiteral("aunidade")).SetValue(campo("aunidade"));
    }
    item.FieldByName(QStringLiteral("qtde")).SetAsInteger(1);
    item.FieldByName(QStringLiteral("desconto")).SetAsInteger(0);
    item.FieldByName(QStringLiteral("adescricao")).SetValue(campo("adescricao"));
    item.FieldByName(QStringLiteral("dultimacompra")).SetValue(campo("dultimacompra"));
    item.FieldByName(QStringLiteral("npercipi")).SetValue(campo("nipi"));
    item.FieldByName(QStringLiteral("qtde_solicit_desvinc")).SetValue(campo("qtde_solicit_desvinc"));
    return true;
}

// ---- Checks.

void TPedidosCompra::ValidarPedido() {
    using uAppCore::ERecNotFoundError;
    using uAppCore::EValidationError;
    if (cdsItens->IsEmpty())
        throw EValidationError(Tx("Não é possível lançar um pedido de compras sem itens. Verifique e tente novamente"));
    const auto nulo = [this](const char* c) { return cdsDados.FieldByName(QLatin1String(c)).IsNull(); };
    if (nulo("acodfornecedor")) throw ERecNotFoundError(Tx("Informe um fornecedor válido e tente novamente"));
    if (nulo("formapgto")) throw ERecNotFoundError(Tx("Informe uma forma de pagamento válida e tente novamente"));
    const QString frete = GetTipoFrete();
    if (nulo("transp_id") && frete != u"1" && frete != u"9")
        throw ERecNotFoundError(Tx("Informe uma transportadora válida e tente novamente"));
    if (nulo("data_entrega")) throw ERecNotFoundError(Tx("Informe a data da entrega"));
    if (DateOf(cdsDados.FieldByName(QStringLiteral("data_entrega")).AsDateTime()) < Date())
        throw ERecNotFoundError(Tx("A data da entrega não pode ser inferior a data/hora atual"));
    const QString status = GetStatus();
    if (status == u"B") throw EValidationError(Tx("Esse pedido de compra já foi concluído"));
    if (status == u"C") throw EValidationError(Tx("Esse pedido de compra está cancelado"));
    if (cdsDados.FieldByName(QStringLiteral("status_atend")).AsString().trimmed() == u"T")
        throw EValidationError(Tx("Esse pedido de compra já foi totalmente atendido"));

    TClientDataSet itens;
    itens.CloneCursor(*cdsItens, true);
    itens.SetIndexFieldNames(QStringLiteral("item_id"));
    TClientDataSet vinculos;
    vinculos.CloneCursor(cdsSolicitacoes, true);
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const QString produto = itens.FieldByName(QStringLiteral("produto_id")).AsString().trimmed();
        const QString descricao = itens.FieldByName(QStringLiteral("adescricao")).AsString().trimmed();
        const double fator = itens.FieldByName(QStringLiteral("nunid_trans")).AsFloat();
        const double qtde = itens.FieldByName(QStringLiteral("qtde")).AsFloat() * fator;
        const double preco =
            std::abs(fator) < 0.00001 ? 0.0 : itens.FieldByName(QStringLiteral("valorunit")).AsFloat() / fator;
        const auto falhar = [&](const QString& Mensagem) {
            cdsItens->Locate(QStringLiteral("item_id"), itens.FieldByName(QStringLiteral("item_id")).Value(), {});
            throw EValidationError(Mensagem);
        };
        if (qtde <= 0.001)
            falhar(Format(Tx("Erro: A quantidade do item %s-%s não pode ser zero. Verifique e tente novamente"),
                          {produto, descricao}));
        if (preco <= 0)
            falhar(Format(Tx("Erro: O valor unitário do item %s-%s não pode ser zero. Verifique e tente novamente"),
                          {produto, descricao}));
        double solicitada = 0;
        bool temVinculo = false;
        for (vinculos.First(); !vinculos.Eof(); vinculos.Next())
            if (vinculos.FieldByName(QStringLiteral("acodproduto")).AsString().trimmed() == produto) {
                temVinculo = true;
                solicitada += vinculos.FieldByName(QStringLiteral("qtde")).AsFloat();
            }
        if (temVinculo && solicitada - qtde > 0.001)
            falhar(Format(Tx("A quantidade: %s informada no item %s-%s, é insuficiente para atender a soma das "
                            "quantidades: %s das solicitações vinculadas.\r\nVerifique e tente novamente"),
                          {FormatarQtde(qtde), produto, descricao, FormatarQtde(solicitada)}));
    }
}

void TPedidosCompra::ValidarAprovacao() {
    const auto semItens = [this] {
        if (cdsItens->IsEmpty())
            throw uAppCore::EValidationError(Tx("Não é possível aprovar um pedido sem itens. Verifique e tente novamente"));
    };
    semItens();
    TClientDataSet vinculos;
    vinculos.CloneCursor(cdsSolicitacoes, true);
    for (vinculos.First(); !vinculos.Eof(); vinculos.Next()) {
        if (vinculos.FieldByName(QStringLiteral("status")).AsString().trimmed() != u"C") continue;
        const QString produto = vinculos.FieldByName(QStringLiteral("acodproduto")).AsString().trimmed();
        cdsItens->Locate(QStringLiteral("produto_id"), produto, {});
        cdsSolicitacoes.Locate(QStringLiteral("id"), vinculos.FieldByName(QStringLiteral("id")).Value(), {});
        throw uAppCore::EValidationError(
            Format(Tx("A solicitação de compra: %s vinculada ao item: %s-%s encontra-se cancelada.\r\nExclua o item do "
                     "pedido e tente novamente"),
                   {vinculos.FieldByName(QStringLiteral("cod_sc")).DisplayText(), produto,
                    cdsItens->FieldByName(QStringLiteral("adescricao")).DisplayText()}));
    }
    if (VerificarEstoqueMinimo && OnConfirmar) {
        TClientDataSet itens;
        itens.CloneCursor(*cdsItens, true);
        QStringList produtos;
        for (itens.First(); !itens.Eof(); itens.Next())
            produtos << itens.FieldByName(QStringLiteral("produto_id")).AsString().trimmed();
        for (const QString& p : produtos) ConferirEstoqueMinimoItem(p);
    }
    semItens();
}

bool TPedidosCompra::ItemAbaixoEstoqueMinimo(const QString& Produto, QString& Descricao, double& Disponivel,
                                             double& Limite) {
    TBaseProdutos produtos(nullptr, Ctx, false, 0);
    if (!produtos.LocalizarPorCodigo(Produto)) return true;
    const bool maior = Config && Config->GetTipoAlertaFaltaEstoque() == 1;
    Limite = maior ? std::max(produtos.GetPontoRessuprimento(), produtos.GetEstoqueMinimo()) : produtos.GetEstoqueMinimo();
    Disponivel = produtos.GetEstoqueDisponivel();
    Descricao = produtos.GetDescricao();
    return maior ? Disponivel - Limite <= 0.001 : Limite - Disponivel > 0.001;
}

void TPedidosCompra::ConferirEstoqueMinimoItem(const QString& Produto) {
    QString descricao;
    double disponivel = 0, limite = 0;
    if (ItemAbaixoEstoqueMinimo(Produto, descricao, disponivel, limite)) return;
    if (OnConfirmar(Format(Tx("O item %s-%s não está mais abaixo do estoque mínimo e/ou ponto de ressuprimento.\r\n"
                             "Estoque Minimo: %.f, Estoque Disponível: %.f.\r\n\r\nDeseja continuar?"),
                           {Produto, descricao, limite, disponivel})))
        return;
    if (TSolicitacoesCompras::ExisteSolicitacaoAbertaDoProduto(CodigoEmpresa(), Produto, Ctx) &&
        OnConfirmar(Format(Tx("Deseja cancelar as solicitações vinculadas ao item %s-%s?"), {Produto, descricao}))) {
        IConnectionSessionPtr sessao = Connection->NovaSessao();
        sessao->StartTransaction();
        TSolicitacoesCompras::CancelarSolicitacoesDoProduto(
            CodigoEmpresa(), Produto, Tx("O item não está mais abaixo do estoque mínimo e/ou ponto de ressuprimento."), sessao->Contexto());
        sessao->Commit();
    }
    if (cdsItens->State() == dsInsert)
        cdsItens->Cancel();
    else if (cdsItens->Locate(QStringLiteral("produto_id"), Produto, {})) {
        cdsItens->Delete();
        cdsItens->First();
    }
    Abort();
}

// ---- The save.

void TPedidosCompra::Post() {
    if (EmEdicao(cdsSolicitacoes)) cdsSolicitacoes.Post();
    // A link row left without a request (a blank grid row, a refused code) is not written.
    if (cdsSolicitacoes.Active()) {
        const bool filtrado = cdsSolicitacoes.Filtered();
        cdsSolicitacoes.SetFiltered(false);
        for (cdsSolicitacoes.First(); !cdsSolicitacoes.Eof();) {
            if (cdsSolicitacoes.FieldByName(QStringLiteral("solicitacao_compra_id")).IsNull())
                cdsSolicitacoes.RevertRecord();
            else
                cdsSolicitacoes.Next();
        }
        cdsSolicitacoes.SetFiltered(filtrado);
    }
    if (cdsItens && EmEdicao(*cdsItens)) cdsItens->Post();
    if (EmEdicao(cdsDados)) cdsDados.Post();
    FPedidoIdGravado = cdsDados.IsEmpty() ? 0 : GetId();
    FNumeroGravado = cdsDados.IsEmpty() ? 0 : GetNumero();
    AplicarAlteracoes(cdsDados, dspDados);
    AplicarAlteracoes(cdsSolicitacoes, dspSolicitacoes);
}

void TPedidosCompra::dspDadosBeforeUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS,
                                                TUpdateKind UpdateKind, bool& Applied) {
    TDataSetBizObj::dspDadosBeforeUpdateRecord(Sender, SourceDS, DeltaDS, UpdateKind, Applied);
    if (&SourceDS == &qryDados) {
        if (UpdateKind == ukInsert) {
            const int numero = TSequencias::CreateComTransacao(*Ctx.Database, *Ctx.Transaction)
                                   ->ProximoValorSequencia(QStringLiteral("pedidos_compra"), CodigoEmpresa(), 1);
            DeltaDS.FieldByName(QStringLiteral("numero")).SetNewValue(numero);
            FPedidoIdGravado = ProximoValorGerador(Ctx, "gen_pedidos_id");
            FNumeroGravado = numero;
            DeltaDS.FieldByName(QStringLiteral("id")).SetNewValue(FPedidoIdGravado);
        } else if (UpdateKind == ukDelete) {
            const int id = DeltaDS.FieldByName(QStringLiteral("id")).OldValue().toInt();
            for (const char* t : {"pedidos_hist", "items_pedido_hist", "itemspedido_solicitacoes"})
                Executar(Ctx, QStringLiteral("delete from %1 where pedido_id = :pedido_id").arg(QLatin1String(t)),
                         {{"pedido_id", id}});
        }
        return;
    }
    if (UpdateKind == ukInsert && DeltaDS.Master())
        DeltaDS.FieldByName(QStringLiteral("pedido_id")).SetNewValue(ValorDelta(*DeltaDS.Master(), "id"));
}

void TPedidosCompra::dspDadosAfterUpdateRecord(TDataSet& SourceDS, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind) {
    TSysEventLogger eventos(*Ctx.Database, *Ctx.Transaction);
    if (&SourceDS == &qryDados) {
        const int id = ValorDelta(DeltaDS, "id").toInt();
        const QString status = Texto(ValorDelta(DeltaDS, "status"));
        QStringList linhas;
        if (UpdateKind == ukInsert) {
            linhas << Tx("LANÇAMENTO DE PEDIDO INICIADO");
            const QVariant cotacao = ValorDelta(DeltaDS, "cotacao_id");
            if (!cotacao.isNull()) {
                IConsultaPtr q = Consulta(Ctx, QStringLiteral("select codigo from cotacao where row_id = :id"), {{"id", cotacao}});
                q->Open();
                if (!q->IsEmpty()) linhas << Format(Tx("CRIADO VIA COTAÇÃO NO.: %.9d"), {q->Fields()[0].AsInteger()});
            }
            const QString forma = Texto(ValorDelta(DeltaDS, "formapgto"));
            const QString descricaoForma = forma.isEmpty() ? QString() : DescricaoFormaPgto(Ctx, forma);
            if (!descricaoForma.isEmpty()) linhas << Format(Tx("FORMA DE PGTO: %s-%s"), {forma, descricaoForma});
            const QVariant fornecedor = ValorDelta(DeltaDS, "acodfornecedor");
            if (const QString nome = NomeFornecedor(fornecedor); !nome.isEmpty())
                linhas << Format(Tx("FORNECEDOR: %.3d-%s"), {fornecedor.toInt(), nome});
            const QVariant transp = ValorDelta(DeltaDS, "transp_id");
            if (const QString nome = NomeFornecedor(transp); !nome.isEmpty())
                linhas << Format(Tx("TRANSPORTADOR: %.6d-%s"), {transp.toInt(), nome});
            linhas << Format(Tx("TIPO DE FRETE: %s"), {DescricaoTipoFrete(Texto(ValorDelta(DeltaDS, "tipo_frete")))});
            linhas << Format(Tx("VALOR DO FRETE: %.2n"), {Numero(ValorDelta(DeltaDS, "vr_frete"))});
            const QVariant entrega = ValorDelta(DeltaDS, "data_entrega");
            if (!entrega.isNull() && !TemHora(entrega)) linhas << Format(Tx("DATA ENTREGA: %s"), {DataTexto(entrega)});
        } else if (UpdateKind == ukModify) {
            if (Mudou(DeltaDS, "formapgto")) {
                const QString forma = Texto(ValorDelta(DeltaDS, "formapgto"));
                if (const QString d = DescricaoFormaPgto(Ctx, forma); !d.isEmpty())
                    linhas << Format(Tx("FORMA DE PGTO ALTERADA: %s-%s"), {forma, d});
            }
            if (Mudou(DeltaDS, "acodfornecedor"))
                if (const QString nome = NomeFornecedor(ValorDelta(DeltaDS, "acodfornecedor")); !nome.isEmpty())
                    linhas << Format(Tx("FORNECEDOR ALTERADO: %.3d-%s"), {ValorDelta(DeltaDS, "acodfornecedor").toInt(), nome});
            if (Mudou(DeltaDS, "transp_id"))
                if (const QString nome = NomeFornecedor(ValorDelta(DeltaDS, "transp_id")); !nome.isEmpty())
                    linhas << Format(Tx("TRANSPORTADOR ALTERADO: %.3d-%s"), {ValorDelta(DeltaDS, "transp_id").toInt(), nome});
            if (Mudou(DeltaDS, "tipo_frete"))
                linhas << Format(Tx("TIPO DE FRETE ALTERADO: %s"), {DescricaoTipoFrete(Texto(ValorDelta(DeltaDS, "tipo_frete")))});
            if (Mudou(DeltaDS, "vr_frete"))
                linhas << Format(Tx("VALOR DO FRETE ALTERADO: %.2n"), {Numero(ValorDelta(DeltaDS, "vr_frete"))});
            if (Mudou(DeltaDS, "data_entrega"))
                linhas << Format(Tx("DATA ENTREGA ALTERADA: %s"), {DataTexto(ValorDelta(DeltaDS, "data_entrega"))});
        } else {
            const QVariant fornecedor = DeltaDS.FieldByName(QStringLiteral("acodfornecedor")).OldValue();
            eventos.RegistrarEventoDoUsuario(
                3, Format(Tx("Pedido de compra excluído: %.5d Fornecedor: %.5d-%s Data Emissão: %s  Valor: %s"),
                          {id, fornecedor.toInt(), NomeFornecedor(fornecedor),
                           DataTexto(DeltaDS.FieldByName(QStringLiteral("dataemissao")).OldValue()),
                           FormatFloat(QStringLiteral(",0.00"),
                                       Numero(DeltaDS.FieldByName(QStringLiteral("valorpedido")).OldValue()))}));
            return;
        }
        FStatusGravado = status;
        if (!linhas.isEmpty())
            RegistrarHistorico(true, QStringLiteral("C"), Ctx, -1, status, linhas.join(QStringLiteral("\r\n")), id);
        return;
    }
    // Lines.
    const int pedido = ValorDelta(DeltaDS, "pedido_id").toInt();
    const QString produto = Texto(ValorDelta(DeltaDS, "produto_id"));
    if (UpdateKind == ukInsert) {
        const double qtde = Numero(ValorDelta(DeltaDS, "qtde"));
        const double preco = Numero(ValorDelta(DeltaDS, "valorunit"));
        const double desconto = Numero(ValorDelta(DeltaDS, "desconto"));
        const ::Currency liquido =
            TDescontoFactory::GetInstance().CriarDesconto()->CalcularTotal(qtde, ::Currency(preco), desconto);
        RegistrarHistorico(true, QStringLiteral("C"), Ctx, -1, QString(),
                           Format(Tx("INCL. ITEM %.3d: %s %s %s x %.2n - %.2n%% = %.2n"),
                                  {ValorDelta(DeltaDS, "item_id").toInt(), produto, FormatarQtde(qtde),
                                   Texto(ValorDelta(DeltaDS, "aunidade")), preco, desconto, liquido.ToDouble()}),
                           pedido);
    } else if (UpdateKind == ukModify) {
        if (Mudou(DeltaDS, "qtde"))
            RegistrarHistorico(true, QStringLiteral("C"), Ctx, -1, QString(),
                               Format(Tx("ALTERAÇÃO DO ITEM %.6d: QTDE ALTERADA DE %s PARA %s"),
                                      {ValorDelta(DeltaDS, "item_id").toInt(),
                                       FormatarQtde(Numero(DeltaDS.FieldByName(QStringLiteral("qtde")).OldValue())),
                                       FormatarQtde(Numero(ValorDelta(DeltaDS, "qtde")))}),
                               pedido);
    } else {
        eventos.RegistrarEventoDoUsuario(3, Format(Tx("Item do pedido de compra excluído: No. Pedido: %.11d, Item: %s-%s"),
                                                   {FNumeroGravado, produto, Texto(ValorDelta(DeltaDS, "adescricao"))}));
    }
}

void TPedidosCompra::dspSolicitacoesBeforeUpdateRecord(TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind) {
    if (UpdateKind != ukInsert) return;
    DeltaDS.FieldByName(QStringLiteral("id")).SetNewValue(ProximoValorGerador(Ctx, "gen_itemspedido_solicitacoes_id"));
    DeltaDS.FieldByName(QStringLiteral("pedido_id")).SetNewValue(FPedidoIdGravado);
}

void TPedidosCompra::dspSolicitacoesAfterUpdateRecord(TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind) {
    const int solicitacao = ValorDelta(DeltaDS, "solicitacao_compra_id").toInt();
    if (UpdateKind == ukModify) return;
    auto solicitacoes = TSolicitacoesCompras::CreateNaTransacao(nullptr, Ctx);
    if (UpdateKind == ukInsert) {
        ConferirOutroPedido(Ctx, solicitacao, FPedidoIdGravado, "Operação inválida.");
        if (solicitacoes->FindByKey(solicitacao) && solicitacoes->GetStatus().trimmed() == u"A") {
            solicitacoes->Edit();
            solicitacoes->SetStatus(QStringLiteral("P"));
            solicitacoes->Post();
        }
        TSolicitacoesCompras::GravarHistorico(
            solicitacao, Format(Tx("Solicitação vinculada ao item do pedido de compra No.: %.11d"), {FNumeroGravado}), Ctx);
        return;
    }
    if (!solicitacoes->FindByKey(solicitacao)) return;
    TSysEventLogger(*Ctx.Database, *Ctx.Transaction)
        .RegistrarEventoDoUsuario(3, Format(Tx("Solicitação de compra excluída do pedido de compra: No. Pedido: %.11d, "
                                              "Item: %s-%s, No. Solicitação: %.9d"),
                                            {FNumeroGravado, Texto(ValorDelta(DeltaDS, "acodproduto")),
                                             solicitacoes->GetDescricaoProduto().trimmed(), solicitacoes->GetCodigo()}));
    if (solicitacoes->GetStatus().trimmed() != u"C") {
        const bool cancelar = ConfiguracaoAplicacao && ConfiguracaoAplicacao->GetBooleanDef(
                                                           QStringLiteral("compras.cancelar_solicitacoes_excluidas_pedido"), false);
        solicitacoes->Edit();
        solicitacoes->SetStatus(cancelar ? QStringLiteral("C") : QStringLiteral("P"));
        solicitacoes->Post();
    }
    TSolicitacoesCompras::GravarHistorico(
        solicitacao, Format(Tx("Solicitação desvinculada do item do pedido de compra No.: %.11d"), {FNumeroGravado}), Ctx);
}

// ---- Status changes.

void TPedidosCompra::AtualizarStatus(const QString& Status) {
    if (Executar(Ctx, QStringLiteral("update pedidos set status = :s where id = :id"), {{"s", Status}, {"id", GetId()}}) == 0)
        throw EOperacaoInvalida(Tx("Erro: Não foi possível atualizar o status do pedido de compra."));
    FindByKey(GetId());
}

void TPedidosCompra::AtualizarStatusAtend(const QString& Status) {
    if (Executar(Ctx, QStringLiteral("update pedidos set status_atend = :s where id = :id"),
                 {{"s", Status}, {"id", GetId()}}) == 0)
        throw EOperacaoInvalida(Tx("Erro: Não foi possível atualizar o status do atendimento do pedido de compra."));
    FindByKey(GetId());
}

void TPedidosCompra::RegistrarHistorico(bool PorId, const QString& Tipo, TDBContext Ctx, int Usuario,
                                        const QString& Status, const QString& Observacoes, int IdOuNumero) {
    try {
        TBasePedidos::RegistrarHistorico(PorId, Tipo, IdOuNumero, Observacoes, Status, Usuario, Contexto(Ctx));
    } catch (const uAppCore::ERecNotFoundError&) {
        throw uAppCore::ERecNotFoundError(Tx("Pedido de compra não encontrado"));
    }
}

std::unique_ptr<TPedidosCompra> TPedidosCompra::Carregar(int PedidoId, TDBContext Ctx) {
    auto pedido = std::make_unique<TPedidosCompra>(nullptr, Contexto(Ctx));
    if (!pedido->FindByKey(PedidoId)) throw uAppCore::EValidationError(Tx("Pedido de compra não encontrado"));
    return pedido;
}

void TPedidosCompra::SolicitarAprovacao(int PedidoId, TDBContext Ctx) {
    auto pedido = Carregar(PedidoId, Ctx);
    pedido->AtualizarStatus(QStringLiteral("G"));
    RegistrarHistorico(true, QStringLiteral("C"), Ctx, -1, QStringLiteral("G"),
                       Tx("SOLICITAÇÃO DE APROVAÇÃO DO PEDIDO DE COMPRA REQUISITADA"), PedidoId);
}

void TPedidosCompra::NotificarSolicitacaoAprovacao(int PedidoId) {
    auto pedido = Carregar(PedidoId, {});
    TDataSet& d = pedido->cdsDados;
    const QString conteudo = Format(Tx("Solicitado autorização do pedido de compra No.: %.11d, Fornecedor: %.6d-%s, "
                                       "Valor: %.2f."),
                                    {pedido->GetNumero(), d.FieldByName(QStringLiteral("acodfornecedor")).AsInteger(),
                                     d.FieldByName(QStringLiteral("nome_forn")).AsString().trimmed(),
                                     d.FieldByName(QStringLiteral("valorpedido")).AsFloat()});
    IConsultaPtr q = Consulta({}, QStringLiteral("select t.acodusuario from tabperm t where t.acodprograma = "
                                                 ":acodprograma and t.lacessar = 'T' order by t.acodusuario"),
                              {{"acodprograma", QStringLiteral("APROV_PED_COMP")}});
    q->Open();
    QList<int> usuarios;
    for (; !q->Eof(); q->Next()) usuarios << q->Fields()[0].AsInteger();
    for (int u : usuarios)
        TNotificacoesUtils::GravarNotificacao(u, QStringLiteral("NTF_CMP_001"),
                                              Tx("Solicitação de Autorização de Pedido de Compras"), conteudo);
}

void TPedidosCompra::Aprovar(int PedidoId, int Usuario, TDBContext Ctx, const QString& StatusCarregado) {
    ConferirStatusGravado(Ctx, PedidoId, StatusCarregado);
    auto pedido = Carregar(PedidoId, Ctx);
    for (const TVinculo& v : Vinculos(Ctx, PedidoId)) ConferirOutroPedido(Ctx, v.SolicitacaoId, PedidoId, "Operação inválida!");
    pedido->AtualizarStatus(QStringLiteral("P"));
    RegistrarHistorico(true, QStringLiteral("C"), Ctx, Usuario, QStringLiteral("P"), Tx("PEDIDO DE COMPRA APROVADO"), PedidoId);
}

void TPedidosCompra::Recusar(int PedidoId, const QString& Motivo, TDBContext Ctx, int Usuario,
                             const QString& StatusCarregado) {
    ExigirMotivo(Motivo, "Informe um motivo pela recusa de no minimo 10(dez) caracteres e tente novamente");
    ConferirStatusGravado(Ctx, PedidoId, StatusCarregado);
    auto pedido = Carregar(PedidoId, Ctx);
    pedido->AtualizarStatus(QStringLiteral("C"));
    RegistrarHistorico(true, QStringLiteral("C"), Ctx, Usuario, QStringLiteral("C"),
                       Tx("PEDIDO DE COMPRA CANCELADO/RECUSADO\r\nMOTIVO DA RECUSA: ") + Motivo, PedidoId);
}

void TPedidosCompra::Estornar(int PedidoId, const QString& Motivo, TDBContext Ctx, int Usuario,
                              const QString& StatusCarregado) {
    ExigirMotivo(Motivo, "Informe o motivo do estorno de no minimo 10(dez) caracteres e tente novamente");
    ConferirStatusGravado(Ctx, PedidoId, StatusCarregado);
    auto pedido = Carregar(PedidoId, Ctx);
    pedido->AtualizarStatus(QStringLiteral("A"));
    RegistrarHistorico(true, QStringLiteral("C"), Ctx, Usuario, QStringLiteral("A"),
                       Tx("PEDIDO DE COMPRA ESTORNADO\r\nMOTIVO DO ESTORNO: ") + Motivo, PedidoId);
    const QString texto = Format(Tx("Retornando solicitação de compra para [EM PROCESSO] por estorno do Pedido de "
                                   "Compra No.: %.11d"),
                                 {pedido->GetNumero()});
    for (const TVinculo& v : Vinculos(Ctx, PedidoId))
        if (TSolicitacoesCompras::Existe(v.SolicitacaoId, Ctx))
            TSolicitacoesCompras::ColocarEmProcesso(v.SolicitacaoId, texto, Ctx);
}

void TPedidosCompra::DesvincularSolicitacoes(int PedidoId, const QString& Motivo, TDBContext Ctx, int Usuario) {
    ExigirMotivo(Motivo, "Informe um motivo pela desvinculação de no minimo 10(dez) caracteres e tente novamente");
    auto pedido = Carregar(PedidoId, Ctx);
    if (pedido->GetStatus() == u"B")
        throw EOperacaoInvalida(Tx("Não é possível desvincular as solicitações de compra de um pedido baixado"));
    if (pedido->GetStatus() == u"P")
        throw EOperacaoInvalida(Tx("Não é possível desvincular as solicitações de compra de um pedido aprovado"));
    TClientDataSet& links = pedido->cdsSolicitacoes;
    links.SetFiltered(false);
    pedido->Edit();
    links.First();
    while (!links.IsEmpty()) links.Delete();
    pedido->Post();
    RegistrarHistorico(true, QStringLiteral("C"), Ctx, Usuario, QStringLiteral("C"),
                       Tx("SOLICITAÇÕES DE COMPRA DESVINCULADAS DOS ITENS DO PEDIDO DE COMPRA PELO USUÁRIO\r\nMOTIVO: ") +
                           Motivo,
                       PedidoId);
}

void TPedidosCompra::CancelarSolicitacoes(int PedidoId, const QString& Motivo, TDBContext Ctx, int Usuario) {
    ExigirMotivo(Motivo, "Informe um motivo pela cancelamento de no minimo 10(dez) caracteres e tente novamente");
    auto pedido = Carregar(PedidoId, Ctx);
    if (pedido->GetStatus() == u"B")
        throw EOperacaoInvalida(Tx("Não é possível cancelar as solicitações de compra de um pedido baixado"));
    if (pedido->GetStatus() == u"P")
        throw EOperacaoInvalida(Tx("Não é possível cancelar as solicitações de compra de um pedido aprovado"));
    TSolicitacoesCompras::CancelarPorPedidoCompra(PedidoId, Motivo, Contexto(Ctx));
    RegistrarHistorico(true, QStringLiteral("C"), Ctx, Usuario, QStringLiteral("C"),
                       Tx("SOLICITAÇÕES DE COMPRA VINCULADAS AOS ITENS DO PEDIDO DE COMPRA CANCELADAS PELO USUÁRIO\r\n"
                         "MOTIVO: ") +
                           Motivo,
                       PedidoId);
}

// ---- Settlement by inbound notes.

namespace dmPedidosCompra_impl {

// A served request is finished by the order; one not in process only gets a note.
void Fechar(TDBContext Ctx, int SolicitacaoId, int PedidoId, int Numero) {
    const QString texto = Format(Tx("Lançamento de NF por pedido de compra No.: %.11d"), {Numero});
    if (!TSolicitacoesCompras::Existe(SolicitacaoId, Ctx)) return;
    if (TSolicitacoesCompras::GetStatusPorId(SolicitacaoId, Ctx) != u"P")
        TSolicitacoesCompras::GravarHistorico(SolicitacaoId, texto, Ctx);
    else
        TSolicitacoesCompras::FinalizarPorPedido(SolicitacaoId, PedidoId, Ctx, texto);
}

}  // namespace dmPedidosCompra_impl

void TPedidosCompra::BaixarAtendidoTotalmente(int PedidoId, int Usuario, TDBContext Ctx) {
    auto pedido = Carregar(PedidoId, Ctx);
    pedido->AtualizarStatus(QStringLiteral("B"));
    pedido->AtualizarStatusAtend(QStringLiteral("T"));
    RegistrarHistorico(true, QStringLiteral("C"), Ctx, Usuario, QStringLiteral("B"),
                       Tx("PEDIDO DE COMPRA BAIXADO (ATENDIDO TOTALMENTE)"), PedidoId);
    for (const TVinculo& v : Vinculos(Ctx, PedidoId)) Fechar(Ctx, v.SolicitacaoId, PedidoId, pedido->GetNumero());
}

void TPedidosCompra::BaixarAtendidoParcialmente(int PedidoId, int Usuario, TDBContext Ctx) {
    auto pedido = Carregar(PedidoId, Ctx);
    pedido->AtualizarStatus(QStringLiteral("B"));
    pedido->AtualizarStatusAtend(QStringLiteral("P"));
    RegistrarHistorico(true, QStringLiteral("C"), Ctx, Usuario, QStringLiteral("B"),
                       Tx("PEDIDO DE COMPRA BAIXADO COM INCONSISTÊNCIAS (ATENDIDO PARCIALMENTE)"), PedidoId);
    const int numero = pedido->GetNumero();
    for (const TVinculo& v : Vinculos(Ctx, PedidoId)) {
        if (!TSolicitacoesCompras::Existe(v.SolicitacaoId, Ctx)) continue;
        if (std::abs(v.Atendida) <= 0.001) {
            TSolicitacoesCompras::CriarCopiaPorNaoAtendimento(
                v.SolicitacaoId,
                Format(Tx("Solicitação de compra gerada por não atendimento pela NF vinculada ao Pedido de Compra No.: "
                         "%.11d"),
                       {numero}),
                Ctx, v.Qtde);
        } else if (v.Qtde - v.Atendida > 0.001) {
            const int nova = TSolicitacoesCompras::CriarCopiaPorNaoAtendimento(
                v.SolicitacaoId,
                Format(Tx("Solicitação de compra gerada por atendimento parcial pela NF vinculada ao Pedido de Compra "
                         "No.: %.11d"),
                       {numero}),
                Ctx, v.Qtde - v.Atendida);
            if (Config && Config->GetEnviarSolicCmpAutoCotacao() && IncluirNaCotacaoAutomatica) {
                auto copia = TSolicitacoesCompras::CreateNaTransacao(nullptr, Contexto(Ctx));
                if (copia->FindByKey(nova))
                    IncluirNaCotacaoAutomatica(copia->GetCodigoProduto().trimmed(), copia->GetNomeSolicitador(),
                                               copia->GetObservacoes(), copia->GetQtde(), Contexto(Ctx));
            }
        }
        Fechar(Ctx, v.SolicitacaoId, PedidoId, numero);
    }
}

void TPedidosCompra::EstornarPorCancelamentoNF(int PedidoId, int Usuario, TDBContext Ctx) {
    auto pedido = Carregar(PedidoId, Ctx);
    pedido->AtualizarStatus(QStringLiteral("P"));
    pedido->AtualizarStatusAtend(QStringLiteral("A"));
    RegistrarHistorico(true, QStringLiteral("C"), Ctx, Usuario, QStringLiteral("P"),
                       Tx("PEDIDO DE COMPRA ESTORNADO POR CANCELAMENTO DE NF-ENTRADA"), PedidoId);
    const QString texto = Format(Tx("Retornando solicitação de compra para [EM PROCESSO] por estorno do Pedido de "
                                   "Compra No.: %.11d"),
                                 {pedido->GetNumero()});
    for (const TVinculo& v : Vinculos(Ctx, PedidoId))
        if (TSolicitacoesCompras::Existe(v.SolicitacaoId, Ctx))
            TSolicitacoesCompras::ColocarEmProcesso(v.SolicitacaoId, texto, Ctx);
}

void TPedidosCompra::ObterPdfPedido(int PedidoId, QString& Arquivo) {
    if (!ReportServerFactory)
        throw EOperacaoInvalida(Tx("Servidor de relatórios não configurado. Verifique as configurações e tente novamente"));
    const std::unique_ptr<TQdReportServerClient> cliente = ReportServerFactory->CriarCliente();
    TBundle parametros;
    parametros.SetInteger(QStringLiteral("id"), PedidoId);
    Arquivo = cliente->BaixarPedidoCompra(parametros);
}

// ---- Print and e-mail of the loaded order.

namespace dmPedidosCompra_impl {

void ExigirPedido(TClientDataSet& Dados) {
    if (!Dados.Active() || Dados.IsEmpty() || Dados.FieldByName(QStringLiteral("id")).IsNull())
        throw uAppCore::ERecNotFoundError(Tx("Informe um pedido de compra válido e tente novamente"));
}

}  // namespace dmPedidosCompra_impl

namespace dmPedidosCompra_impl {

TImprimirPedidoCompra& ImpressaoPedido() {
    static TImprimirPedidoCompra imprimir;
    return imprimir;
}

void ImprimirPedido(int Id, bool Visualizar, const QString& ArquivoPdf, bool GerarPdf) {
    if (!ImpressaoPedido())
        throw EOperacaoInvalida(Tx("A impressão do pedido de compra não está disponível neste programa"));
    ImpressaoPedido()(QJsonObject{{QStringLiteral("id"), Id}}, Visualizar, ArquivoPdf, GerarPdf);
}

}  // namespace dmPedidosCompra_impl

void DefinirImprimirPedidoCompra(TImprimirPedidoCompra Imprimir) { ImpressaoPedido() = std::move(Imprimir); }

void TPedidosCompra::Imprimir() {
    ExigirPedido(cdsDados);
    ImprimirPedido(GetId(), GetLocalConfig().ImpressoraPedidoCompra().GetPreVisualizar(), QString(), false);
}

void TPedidosCompra::EnviarPorEmail() {
    ExigirPedido(cdsDados);
    TSMTPData smtp;
    if (Config) Config->PreencherDadosSMTP(0, smtp);
    if (smtp.EmailRemetente.trimmed().isEmpty())
        throw uAppCore::EValidationError(Tx("Não foram encontradas as configurações para envio de E-Mail. Verifique "
                                            "em Configurações/Email/Geral e tente novamente"));
    // A private folder, gone after the send: the order's prices are the company's business.
    QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/PDC_XXXXXX"));
    if (!pasta.isValid())
        throw EInOutError(Tx("Não foi possível criar a pasta temporária do e-mail: %1").arg(pasta.errorString()));
    const QString arquivo = pasta.filePath(QStringLiteral("PDC_%1.pdf").arg(GetNumero(), 11, 10, QLatin1Char('0')));
    ImprimirPedido(GetId(), false, arquivo, true);

    const auto campo = [this](const char* Nome) { return cdsDados.FieldByName(QLatin1String(Nome)).AsString().trimmed(); };
    TEmpresas empresa;
    empresa.FindByKey(CodigoEmpresa());
    auto valores = std::make_shared<TBundle>();
    valores->SetString(QStringLiteral("Pedido.Tipo"), QStringLiteral("C"));
    valores->SetString(QStringLiteral("Pedido.DescrTipo"), QString());
    valores->SetString(QStringLiteral("Pedido.DescrComplTipo"), Tx("Pedido de Compra"));
    valores->SetInteger(QStringLiteral("Pedido.Numero"), GetNumero());
    valores->SetString(QStringLiteral("Pedido.NomeCliente"), campo("nome_forn"));
    valores->SetString(QStringLiteral("Cliente.Email"),
                       TValidador::ValidarEmail(campo("aemail")) ? campo("aemail") : campo("email_nfe"));
    valores->SetString(QStringLiteral("Pedido.NomeVendedor"), campo("nome_usuario"));
    valores->SetString(QStringLiteral("Empresa.Fantasia"), empresa.GetFantasia().trimmed());
    valores->SetString(QStringLiteral("Empresa.Telefones"), empresa.GetFone().trimmed());
    const QString corpo = TGeradorEmailFactory::CriarGerador(QStringLiteral("C"), valores)->GerarCorpo();
    if (!OnEnviarEmail) return;
    OnEnviarEmail(smtp,
                  Format(QStringLiteral("%s - %s"), {valores->GetString(QStringLiteral("Empresa.Fantasia")),
                                                      valores->GetString(QStringLiteral("Pedido.DescrComplTipo"))}),
                  arquivo, valores->GetString(QStringLiteral("Cliente.Email")), corpo);
}
