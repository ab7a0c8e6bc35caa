#include "dmSolicitacoesCompras.h"

#include "uCompras.h"

#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmSequencias.h>
#include <dmUnidadesMedida.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uAppCoreLogger.h>
#include <uEventos.h>
#include <ztDBUtils.h>

#include <SysUtils.h>
#include <Variants.h>

#include <MessageHook.h>

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

namespace dmSolicitacoesCompras_impl {

using namespace uCompras;

struct TRotulo {
    char Letra;
    const char* Texto;  // UTF-8
};
constexpr TRotulo Tipos[] = {{'R', "Rotineira"}, {'E', "Emergencial"}, {'N', "Nova"}};
constexpr TRotulo Origens[] = {{'L', "Livre"}, {'R', "Ordem de Serviço"}, {'P', "Pedido (DAV)"}, {'V', "Pedido (Pré-Venda)"}};
constexpr TRotulo Status[] = {{'A', "Aberta"}, {'P', "Em processo"}, {'F', "Finalizada"}, {'C', "Cancelada"}};
constexpr TRotulo StatusAprov[] = {{'P', "Pendente"}, {'A', "Aprovada"}, {'R', "Recusada"}};

template <size_t N>
QString Rotulo(const TRotulo (&Tabela)[N], const QString& Letra) {
    const QString l = Letra.trimmed().toUpper();
    if (l.size() != 1) return QString();
    for (const TRotulo& r : Tabela)
        if (l.at(0) == QLatin1Char(r.Letra)) return Tx(r.Texto);
    return QString();
}

// The SQL "case" of a letter column giving its labels.
template <size_t N>
QString CaseRotulo(const QString& Coluna, const TRotulo (&Tabela)[N], const QString& Prefixo = QString()) {
    QString s = QStringLiteral("case ") + Coluna;
    for (const TRotulo& r : Tabela)
        s += QStringLiteral(" when '%1' then '%2%3'").arg(QString(QLatin1Char(r.Letra)), Prefixo, Tx(r.Texto));
    return s + QStringLiteral(" end");
}

// The event codes and their labels as the event query shows them.
constexpr TRotulo Eventos[] = {
    {'1', "Data/hora da necessidade alterada"}, {'2', "Data/Hora limite alterada"},
    {'3', "Solicitação de compra recusada"},    {'4', "Solicitação de compra cancelada"},
    {'5', "Solicitação de compra aprovada"},    {'6', "Solicitação de compra finalizada"},
    {'7', "Solicitação de compra estornada"}};

QString CaseEventos() {
    QString s = QStringLiteral("case e.tipo");
    for (const TRotulo& r : Eventos)
        s += QStringLiteral(" when '00000%1' then '00000%1 - %2'").arg(QString(QLatin1Char(r.Letra)), Tx(r.Texto));
    return s + QStringLiteral(" end");
}

// What the checks read of a request.
struct TSituacao {
    QString Status, StatusAprov;
    int Codigo = 0;
    QString Produto, DescricaoProduto, Empresa;
};

TSituacao LerSituacao(int Id, TDBContext Ctx, const QString& MensagemAusente = QString()) {
    IConsultaPtr q = Consulta(Ctx,
                              QStringLiteral("select status, status_aprov, codigo, codigo_produto, descricao_produto, "
                                             "acodempresa from solicitacoes_compras where id = :id"),
                              {{"id", Id}});
    q->Open();
    if (q->IsEmpty())
        throw uAppCore::ERecNotFoundError(MensagemAusente.isEmpty()
                                              ? Format(Tx("Solicitação de compra Id: %d, não encontrada"), {Id})
                                              : MensagemAusente);
    TSituacao s;
    s.Status = q->FieldByName(QStringLiteral("status")).AsString().trimmed();
    s.StatusAprov = q->FieldByName(QStringLiteral("status_aprov")).AsString().trimmed();
    s.Codigo = q->FieldByName(QStringLiteral("codigo")).AsInteger();
    s.Produto = q->FieldByName(QStringLiteral("codigo_produto")).AsString().trimmed();
    s.DescricaoProduto = q->FieldByName(QStringLiteral("descricao_produto")).AsString().trimmed();
    s.Empresa = q->FieldByName(QStringLiteral("acodempresa")).AsString().trimmed();
    return s;
}

// A message naming the request ("%.9d") and then its product ("%s-%s").
QString Mensagem(const char* Texto, const TSituacao& S) {
    return Format(Tx(Texto), {S.Codigo, S.Produto, S.DescricaoProduto});
}

template <class E>
[[noreturn]] void Falhar(const char* Texto, const TSituacao& S) {
    throw E(Mensagem(Texto, S));
}

void AtualizarStatus(int Id, const QString& Status, const QString& StatusAprov, TDBContext Ctx) {
    if (StatusAprov.isEmpty())
        Executar(Ctx, QStringLiteral("update solicitacoes_compras set status = :status where id = :id"),
                 {{"status", Status}, {"id", Id}});
    else
        Executar(Ctx,
                 QStringLiteral("update solicitacoes_compras set status = :status, status_aprov = :status_aprov "
                                "where id = :id"),
                 {{"status", Status}, {"status_aprov", StatusAprov}, {"id", Id}});
}

// "Texto: Motivo", or Texto alone when there is no reason.
QString ComMotivo(const char* Texto, const QString& Motivo) {
    return Motivo.trimmed().isEmpty() ? Tx(Texto) : Tx(Texto) + QStringLiteral(": ") + Motivo;
}

// The first purchase order (by the statement's condition) that carries the request.
bool PedidoVinculado(int Id, TDBContext Ctx, const QString& Condicao, int PedidoId, int& NumeroPedido) {
    IConsultaPtr q = Consulta(Ctx,
                              QStringLiteral("select p.numero from itemspedido_solicitacoes i "
                                             "inner join pedidos p on (i.pedido_id = p.id) "
                                             "where i.solicitacao_compra_id = :id") +
                                  Condicao + QStringLiteral(" order by p.numero"),
                              {{"id", Id}});
    if (Condicao.contains(QLatin1String(":pedido_id"))) q->ParamByName(QStringLiteral("pedido_id")).SetValue(PedidoId);
    q->Open();
    if (q->IsEmpty()) return false;
    NumeroPedido = q->Fields()[0].AsInteger();
    return true;
}

const char* const TabelasDetalhe[][2] = {{"qryHist", "SOLICITACOES_COMPRAS_HIST"},
                                        {"qryAnexos", "SOLICITACOES_COMPRAS_ANEXOS"},
                                        {"qryEventos", "SOLICITACOES_COMPRAS_EVENTOS"}};
const char* const Geradores[] = {"gen_solicit_compras_hist_id", "gen_solicit_compras_anexos_id",
                                 "gen_solicit_compras_eventos_id"};

}  // namespace dmSolicitacoesCompras_impl

using namespace dmSolicitacoesCompras_impl;

TSolicitacoesCompras::TSolicitacoesCompras(QObject* Owner, TDBContext Ctx)
    : TSolicitacoesCompras(Owner, Ctx, TComDetalhes{true}) {}

std::unique_ptr<TSolicitacoesCompras> TSolicitacoesCompras::CreateNaTransacao(QObject* Owner, TDBContext Ctx) {
    return std::unique_ptr<TSolicitacoesCompras>(new TSolicitacoesCompras(Owner, Ctx, TComDetalhes{false}));
}

TSolicitacoesCompras::TSolicitacoesCompras(QObject* Owner, TDBContext Ctx, TComDetalhes Detalhes)
    : TDataSetBizObj(Owner, Ctx), FComDetalhes(Detalhes.Valor) {
    cdsDados.setObjectName(QStringLiteral("cdsDados"));
    qryDados.Campos = QStringLiteral("sc.id solicitacao_compra_id, sc.*, ") +
                      CaseRotulo(QStringLiteral("sc.status"), Status) + QStringLiteral(" desc_status, ") +
                      CaseRotulo(QStringLiteral("sc.status_aprov"), StatusAprov) +
                      QStringLiteral(" desc_status_aprov, ") + CaseRotulo(QStringLiteral("sc.tipo"), Tipos) +
                      QStringLiteral(" desc_tipo, ") + CaseRotulo(QStringLiteral("sc.origem"), Origens) +
                      QStringLiteral(
                          " desc_origem, u.anomeusuario nome_usuario, pos.numero num_ped_os, pc.numero "
                          "num_pedido_compra, p.marca_id, m.descricao descr_marca, p.aclasse grupo_id, "
                          "cl.adescricao descr_grupo");
    qryDados.Tabelas = QStringLiteral(
        "solicitacoes_compras sc\n"
        "left join usuarios u on (sc.usuario_id = u.acodusuario)\n"
        "left join itemspedido_solicitacoes ips on (sc.id = ips.solicitacao_compra_id)\n"
        "left join pedidos pc on (ips.pedido_id = pc.id)\n"
        "left join pedidos pos on (sc.pedido_id = pos.id)\n"
        "left join produtos p on (p.acodproduto = sc.codigo_produto and p.acodempresa = sc.acodempresa)\n"
        "left join marcas m on (p.marca_id = m.id)\n"
        "left join classes cl on (p.aclasse = cl.acodclasse)");
    qryDados.Ordem = QStringLiteral("sc.id");

    if (FComDetalhes) {
        DSMD.SetDataSet(&qryDados);
        const QString sqls[] = {
            QStringLiteral("select h.*, u.anomeusuario nome_usuario, ") + CaseRotulo(QStringLiteral("h.status"), Status) +
                QStringLiteral(" desc_status\nfrom solicitacoes_compras_hist h\n"
                               "left join usuarios u on (h.usuario_id = u.acodusuario)\n"
                               "where h.solicitacao_compra_id = :solicitacao_compra_id\norder by h.id desc"),
            QStringLiteral("select a.*, u.anomeusuario nome_usuario\nfrom solicitacoes_compras_anexos a\n"
                           "left join usuarios u on (a.usuario_id = u.acodusuario)\n"
                           "where a.solicitacao_compra_id = :solicitacao_compra_id\norder by a.id desc"),
            QStringLiteral("select e.*, ") + CaseEventos() + QStringLiteral(" desc_tipo, ") +
                CaseRotulo(QStringLiteral("e.status"), Status) + QStringLiteral(" desc_status, ") +
                CaseRotulo(QStringLiteral("e.status_aprov"), StatusAprov) +
                QStringLiteral(" desc_status_aprov\nfrom solicitacoes_compras_eventos e\n"
                               "where e.solicitacao_compra_id = :solicitacao_compra_id\norder by e.id desc")};
        TIBQuery* const consultas[] = {&qryHist, &qryAnexos, &qryEventos};
        for (size_t i = 0; i < std::size(consultas); ++i) {
            TIBQuery& q = *consultas[i];
            q.setObjectName(QLatin1String(TabelasDetalhe[i][0]));
            q.SetDatabase(qryDados.Database());
            q.SetTransaction(qryDados.Transaction());
            q.SQL().SetText(sqls[i]);
            q.SetDataSource(&DSMD);
            q.ParamByName(QStringLiteral("solicitacao_compra_id")).SetDataType(ftInteger);
            dspDados.AddNestedDetail(q, QLatin1String(TabelasDetalhe[i][0]));
        }
    }
    qryProdutosUnidades.SetDatabase(qryDados.Database());
    qryProdutosUnidades.SetTransaction(qryDados.Transaction());
    cdsProdutosUnidades.SetProvider(&dspProdutosUnidades);

    cdsDados.SetProvider(&dspDados);
    cdsDados.AfterOpen = [this](TDataSet& D) { cdsDadosAfterOpen(D); };
    cdsDados.AfterClose = [this](TDataSet&) { cdsProdutosUnidades.Close(); };
    cdsDados.OnNewRecord = [this](TDataSet& D) { cdsDadosNewRecord(D); };
    cdsDados.BeforeDelete = [this](TDataSet& D) { cdsDadosBeforeDelete(D); };
    cdsDados.BeforeCancel = [this](TDataSet& D) { cdsDadosBeforeCancel(D); };
    dspDados.OnGetTableName = [](QObject*, TDataSet& D, QString& T) {
        T = QStringLiteral("SOLICITACOES_COMPRAS");
        for (const auto& d : TabelasDetalhe)
            if (D.objectName() == QLatin1String(d[0])) T = QLatin1String(d[1]);
    };
    // The key's second name is read, never written.
    dspDados.OnUpdateData = [](QObject*, TDeltaDataSet& D) {
        if (TField* f = D.FindField(QStringLiteral("solicitacao_compra_id"))) f->SetProviderFlags({});
    };
    dspDados.AfterUpdateRecord = [this](QObject*, TDataSet& S, TDeltaDataSet& D, TUpdateKind K) {
        dspDadosAfterUpdateRecord(S, D, K);
    };
}

TSolicitacoesCompras::~TSolicitacoesCompras() {
    cdsDados.AfterOpen = nullptr;
    cdsDados.AfterClose = nullptr;
    cdsDados.BeforeCancel = nullptr;
    cdsDados.BeforeDelete = nullptr;
    cdsDados.Close();
    dspDados.OnGetTableName = nullptr;
    dspDados.OnUpdateData = nullptr;
    dspDados.AfterUpdateRecord = nullptr;
}

TDataSet& TSolicitacoesCompras::GetDataSet() { return cdsDados; }

void TSolicitacoesCompras::Post() {
    for (TClientDataSet* d : {cdsAnexos, cdsHist, cdsEventos})
        if (d && d->Active() && EmEdicao(*d)) d->Post();
    if (EmEdicao(cdsDados)) cdsDados.Post();
    AplicarAlteracoes(cdsDados, dspDados);
}

bool TSolicitacoesCompras::AbrirPor(const QString& Campo, const QVariant& Valor) {
    if (Valor.isNull() || !Valor.isValid()) return AbrirComCondicoes({Campo + QStringLiteral(" is null")});
    return AbrirComCondicoes({Campo + QStringLiteral(" = :valor")}, {{QStringLiteral("valor"), Valor}});
}

bool TSolicitacoesCompras::FindByKey(const QVariant& Key) { return AbrirPor(QStringLiteral("sc.id"), Key); }

bool TSolicitacoesCompras::FindByCodigo(const QVariant& Codigo) {
    return AbrirPor(QStringLiteral("sc.codigo"), Codigo);
}

bool TSolicitacoesCompras::FindAll(const QString&, int) {
    return AbrirComCondicoes({QStringLiteral("sc.acodempresa = :empresa")},
                             {{QStringLiteral("empresa"), CodigoEmpresa()}});
}

bool TSolicitacoesCompras::CheckExist(const QVariant& Key) { return Existe(Key, Ctx); }

bool TSolicitacoesCompras::Existe(const QVariant& Key, TDBContext Ctx) {
    IConsultaPtr q = Consulta(Ctx, QStringLiteral("select count(*) from solicitacoes_compras where id = :id"),
                              {{"id", Key}});
    q->Open();
    return q->Fields()[0].AsInteger() > 0;
}

QString TSolicitacoesCompras::GetStatusPorId(int SolicitacaoId, TDBContext Ctx) {
    IConsultaPtr q = Consulta(Ctx, QStringLiteral("select status from solicitacoes_compras where id = :id"),
                              {{"id", SolicitacaoId}});
    q->Open();
    return q->IsEmpty() ? QString() : q->Fields()[0].AsString().trimmed();
}

TClientDataSet& TSolicitacoesCompras::Hist() { return cdsHist ? *cdsHist : cdsVazio; }
TClientDataSet& TSolicitacoesCompras::Anexos() { return cdsAnexos ? *cdsAnexos : cdsVazio; }
TClientDataSet& TSolicitacoesCompras::Eventos() { return cdsEventos ? *cdsEventos : cdsVazio; }

// ---- Accessors.

#define QD_CAMPO(c) cdsDados.FieldByName(QStringLiteral(c))
int TSolicitacoesCompras::GetId() { return QD_CAMPO("id").AsInteger(); }
void TSolicitacoesCompras::SetId(int Valor) { QD_CAMPO("id").SetAsInteger(Valor); }
int TSolicitacoesCompras::GetCodigo() { return QD_CAMPO("codigo").AsInteger(); }
void TSolicitacoesCompras::SetCodigo(int Valor) { QD_CAMPO("codigo").SetAsInteger(Valor); }
QString TSolicitacoesCompras::GetDescricao() { return QD_CAMPO("descricao").AsString(); }
void TSolicitacoesCompras::SetDescricao(const QString& Valor) { QD_CAMPO("descricao").SetAsString(Valor); }
QString TSolicitacoesCompras::GetTipo() { return QD_CAMPO("tipo").AsString(); }
void TSolicitacoesCompras::SetTipo(const QString& Valor) { QD_CAMPO("tipo").SetAsString(Valor); }
void TSolicitacoesCompras::SetDhCriacao(TDateTime Valor) { QD_CAMPO("dh_criacao").SetAsDateTime(Valor); }
TDateTime TSolicitacoesCompras::GetDhNecessidade() { return QD_CAMPO("dh_necessidade").AsDateTime(); }
void TSolicitacoesCompras::SetDhNecessidade(TDateTime Valor) { QD_CAMPO("dh_necessidade").SetAsDateTime(Valor); }
TDateTime TSolicitacoesCompras::GetDhLimite() { return QD_CAMPO("dh_limite").AsDateTime(); }
void TSolicitacoesCompras::SetDhLimite(TDateTime Valor) { QD_CAMPO("dh_limite").SetAsDateTime(Valor); }
QString TSolicitacoesCompras::GetOrigem() { return QD_CAMPO("origem").AsString(); }
void TSolicitacoesCompras::SetOrigem(const QString& Valor) { QD_CAMPO("origem").SetAsString(Valor); }
QString TSolicitacoesCompras::GetStatus() { return QD_CAMPO("status").AsString(); }
void TSolicitacoesCompras::SetStatus(const QString& Valor) { QD_CAMPO("status").SetAsString(Valor); }
QString TSolicitacoesCompras::GetStatusAprov() { return QD_CAMPO("status_aprov").AsString(); }
void TSolicitacoesCompras::SetStatusAprov(const QString& Valor) { QD_CAMPO("status_aprov").SetAsString(Valor); }
QString TSolicitacoesCompras::GetObservacoes() { return QD_CAMPO("observacoes").AsString(); }
void TSolicitacoesCompras::SetObservacoes(const QString& Valor) { QD_CAMPO("observacoes").SetAsString(Valor); }
QString TSolicitacoesCompras::GetCodigoProduto() { return QD_CAMPO("codigo_produto").AsString(); }
void TSolicitacoesCompras::SetCodigoProduto(const QString& Valor) { QD_CAMPO("codigo_produto").SetAsString(Valor); }
QString TSolicitacoesCompras::GetReferenciaProduto() { return QD_CAMPO("referencia_produto").AsString(); }
void TSolicitacoesCompras::SetReferenciaProduto(const QString& Valor) {
    QD_CAMPO("referencia_produto").SetAsString(Valor);
}
QString TSolicitacoesCompras::GetCodBarrasProduto() { return QD_CAMPO("cod_barras_produto").AsString(); }
void TSolicitacoesCompras::SetCodBarrasProduto(const QString& Valor) {
    QD_CAMPO("cod_barras_produto").SetAsString(Valor);
}
QString TSolicitacoesCompras::GetDescricaoProduto() { return QD_CAMPO("descricao_produto").AsString(); }
void TSolicitacoesCompras::SetDescricaoProduto(const QString& Valor) {
    QD_CAMPO("descricao_produto").SetAsString(Valor);
}
QString TSolicitacoesCompras::GetDetalhesProduto() { return QD_CAMPO("detalhes_produto").AsString(); }
void TSolicitacoesCompras::SetDetalhesProduto(const QString& Valor) { QD_CAMPO("detalhes_produto").SetAsString(Valor); }
int TSolicitacoesCompras::GetUsuarioId() { return QD_CAMPO("usuario_id").AsInteger(); }
void TSolicitacoesCompras::SetUsuarioId(int Valor) { QD_CAMPO("usuario_id").SetAsInteger(Valor); }
QString TSolicitacoesCompras::GetUnidadeProduto() { return QD_CAMPO("unidade_produto").AsString(); }
void TSolicitacoesCompras::SetUnidadeProduto(const QString& Valor) { QD_CAMPO("unidade_produto").SetAsString(Valor); }
double TSolicitacoesCompras::GetQtde() { return QD_CAMPO("qtde").AsFloat(); }
void TSolicitacoesCompras::SetQtde(double Valor) { QD_CAMPO("qtde").SetAsFloat(Valor); }
QString TSolicitacoesCompras::GetEmpresa() { return QD_CAMPO("acodempresa").AsString(); }
void TSolicitacoesCompras::SetEmpresa(const QString& Valor) { QD_CAMPO("acodempresa").SetAsString(Valor); }
QString TSolicitacoesCompras::GetNomeSolicitador() { return QD_CAMPO("nome_solicitador").AsString(); }
void TSolicitacoesCompras::SetNomeSolicitador(const QString& Valor) { QD_CAMPO("nome_solicitador").SetAsString(Valor); }
#undef QD_CAMPO

// ---- Labels.

QString TSolicitacoesCompras::DescricaoTipo(const QString& Tipo) { return Rotulo(Tipos, Tipo); }
QString TSolicitacoesCompras::DescricaoOrigem(const QString& Origem) { return Rotulo(Origens, Origem); }
QString TSolicitacoesCompras::DescricaoStatus(const QString& S) { return Rotulo(Status, S); }
QString TSolicitacoesCompras::DescricaoStatusAprov(const QString& S) { return Rotulo(StatusAprov, S); }

// ---- Dataset rules.

void TSolicitacoesCompras::cdsDadosAfterOpen(TDataSet& DataSet) {
    for (const auto& f : DataSet.Fields()) f->SetRequired(false);
    if (FComDetalhes) LigarDetalhes(DataSet);
    LigarCampos(DataSet);
    // A new item without product shows its unit among every unit of measure, as while it was typed.
    if (!DataSet.IsEmpty() && (!GetCodigoProduto().trimmed().isEmpty() || GetTipo().trimmed() == u"N"))
        ReabrirUnidades();
}

void TSolicitacoesCompras::LigarDetalhes(TDataSet& DataSet) {
    TClientDataSet** const sets[] = {&cdsHist, &cdsAnexos, &cdsEventos};
    for (size_t i = 0; i < std::size(sets); ++i) {
        const QString nome = QLatin1String(TabelasDetalhe[i][0]);
        TField& aninhado = DataSet.FieldByName(nome);
        TClientDataSet& cds = cdsDados.NestedDataSet(nome);
        if (cds.DataSetField() != &aninhado) cds.SetDataSetField(&aninhado);
        *sets[i] = &cds;
        for (const auto& campo : cds.Fields()) campo->SetRequired(false);
        cds.BeforeInsert = [this](TDataSet&) {
            if (cdsDados.State() == dsBrowse && !cdsDados.IsEmpty()) cdsDados.Edit();
        };
        cds.BeforeDelete = cds.BeforeInsert;
        cds.OnNewRecord = [](TDataSet& D) {
            if (TField* f = D.FindField(QStringLiteral("usuario_id"))) f->SetValue(CodigoUsuario());
            if (TField* f = D.FindField(QStringLiteral("dh_criacao"))) f->SetAsDateTime(Now());
        };
    }
    cdsAnexos->BeforePost = [this](TDataSet& D) { cdsAnexosBeforePost(D); };
}

void TSolicitacoesCompras::LigarCampos(TDataSet& DataSet) {
    TField& produto = DataSet.FieldByName(QStringLiteral("codigo_produto"));
    produto.OnSetText = [](TField& F, const QString& T) { FormatarCodigoProduto(F, T); };
    produto.OnValidate = [this](TField& F) {
        ILoggerPtr log = GetLogger();
        log->Enter(QStringLiteral("TSolicitacoesCompras.DoVerificarSeProdutoCadastrado()"));
        const auto sair = qScopeGuard([&] { log->Leave(); });
        const QString codigo = F.AsString().trimmed();
        if (codigo.isEmpty()) return;
        IConsultaPtr q = Consulta(
            Ctx, QStringLiteral("select count(*) from produtos where acodproduto = :codigo and acodempresa = :empresa"),
            {{"codigo", codigo}, {"empresa", CodigoEmpresa()}});
        q->Open();
        if (q->Fields()[0].AsInteger() == 0) throw uAppCore::EValidationError(QStringLiteral("Produto não cadastrado"));
    };
    produto.OnChange = [this](TField& F) { CarregarDadosProduto(F); };

    DataSet.FieldByName(QStringLiteral("usuario_id")).OnValidate = [this](TField& F) {
        if (F.IsNull()) return;
        IConsultaPtr q = Consulta(Ctx,
                                  QStringLiteral("select acodusuario, inativo, tipo from usuarios "
                                                 "where acodusuario = :acodusuario"),
                                  {{"acodusuario", F.AsInteger()}});
        q->Open();
        if (q->IsEmpty()) throw uAppCore::EValidationError(Tx("Usuário não cadastrado e/ou inválido."));
        if (q->FieldByName(QStringLiteral("inativo")).AsString() == u"T")
            throw uAppCore::EValidationError(Tx("Usuário inativo. Escolha outro e tente novamente."));
        if (q->FieldByName(QStringLiteral("tipo")).AsString().trimmed() != u"U")
            throw uAppCore::EValidationError(
                Tx("O código informado não corresponde a um usuário. Verifique e tente novamente."));
    };
    // Sales and service orders are looked up by the request's origin letter
    // (R, P and V are those orders' types) among the company's own (each
    // numbers its orders), so the number names the right order.
    const auto pedido = [this](const QString& Tipo, const QVariant& Numero) {
        IConsultaPtr q = Consulta(Ctx,
                                  QStringLiteral("select id, status from pedidos where numero = :numero and tipo = "
                                                 ":tipo and acodempresa = :empresa"),
                                  {{"numero", Numero}, {"tipo", Tipo}, {"empresa", CodigoEmpresa()}});
        q->Open();
        return q;
    };
    DataSet.FieldByName(QStringLiteral("num_ped_os")).OnValidate = [this, pedido](TField& F) {
        if (F.IsNull()) return;
        IConsultaPtr q = pedido(GetOrigem().trimmed(), F.Value());
        if (q->IsEmpty()) throw uAppCore::EValidationError(Tx("Pedido não cadastrado e/ou inválido."));
        if (q->FieldByName(QStringLiteral("status")).AsString() == u"C")
            throw uAppCore::EValidationError(Tx("Pedido cancelado. Escolha outro e tente novamente."));
    };
    DataSet.FieldByName(QStringLiteral("num_pedido_compra")).OnValidate = [pedido](TField& F) {
        if (F.IsNull()) return;
        IConsultaPtr q = pedido(QStringLiteral("C"), F.Value());
        if (q->IsEmpty()) throw uAppCore::EValidationError(Tx("Pedido de compra não cadastrado e/ou inválido."));
        if (q->FieldByName(QStringLiteral("status")).AsString() == u"C")
            throw uAppCore::EValidationError(Tx("Pedido de compra cancelado. Escolha outro e tente novamente."));
    };
    DataSet.FieldByName(QStringLiteral("num_ped_os")).OnChange = [this, pedido](TField& F) {
        TField& id = cdsDados.FieldByName(QStringLiteral("pedido_id"));
        IConsultaPtr q = F.IsNull() ? nullptr : pedido(GetOrigem().trimmed(), F.Value());
        if (q && !q->IsEmpty())
            id.SetValue(q->Fields()[0].Value());
        else
            id.Clear();
    };
    DataSet.FieldByName(QStringLiteral("num_pedido_compra")).OnChange = [this, pedido](TField& F) {
        TField& id = cdsDados.FieldByName(QStringLiteral("pedido_compra_id"));
        IConsultaPtr q = F.IsNull() ? nullptr : pedido(QStringLiteral("C"), F.Value());
        if (q && !q->IsEmpty())
            id.SetValue(q->Fields()[0].Value());
        else
            id.Clear();
    };
    const auto rotulo = [](const char* Destino, QString (*Descricao)(const QString&)) {
        return [Destino, Descricao](TField& F) {
            F.DataSet()->FieldByName(QLatin1String(Destino)).SetAsString(F.IsNull() ? QString() : Descricao(F.AsString()));
        };
    };
    DataSet.FieldByName(QStringLiteral("origem")).OnChange = rotulo("desc_origem", &DescricaoOrigem);
    DataSet.FieldByName(QStringLiteral("status")).OnChange = rotulo("desc_status", &DescricaoStatus);
    DataSet.FieldByName(QStringLiteral("status_aprov")).OnChange = rotulo("desc_status_aprov", &DescricaoStatusAprov);
    DataSet.FieldByName(QStringLiteral("tipo")).OnChange = [this](TField& F) {
        cdsDados.FieldByName(QStringLiteral("desc_tipo")).SetAsString(F.IsNull() ? QString() : DescricaoTipo(F.AsString()));
        if (F.AsString().trimmed() == u"N" && GetCodigoProduto().trimmed().isEmpty()) ReabrirUnidades();
    };
    DataSet.FieldByName(QStringLiteral("usuario_id")).OnChange = [](TField& F) {
        QString nome;
        if (!F.IsNull()) {
            TUsuarios usuarios;
            if (usuarios.FindByKey(F.AsInteger())) nome = usuarios.GetNome();
        }
        F.DataSet()->FieldByName(QStringLiteral("nome_usuario")).SetAsString(nome);
    };
}

void TSolicitacoesCompras::ReabrirUnidades() {
    cdsProdutosUnidades.Close();
    const QString produto = GetCodigoProduto().trimmed();
    if (produto.isEmpty() && GetTipo().trimmed() == u"N") {
        qryProdutosUnidades.SQL().SetText(QStringLiteral("select um.* from unidades_medida um order by um.unidade "));
    } else {
        qryProdutosUnidades.SQL().SetText(
            QStringLiteral("select * from produtos_unidades pu where pu.acodproduto = :codigo_produto order by pu.id"));
        qryProdutosUnidades.ParamByName(QStringLiteral("codigo_produto")).SetAsString(produto);
    }
    cdsProdutosUnidades.Open();
    if (produto.isEmpty() || !cdsProdutosUnidades.IsEmpty()) return;
    // A product sold in its own unit only has no unit rows: the list offers
    // that unit, so the request shows it instead of a blank.
    cdsProdutosUnidades.Close();
    qryProdutosUnidades.SQL().SetText(
        QStringLiteral("select first 1 cast(0 as integer) id, p.acodproduto, cast(p.aunidade as varchar(6)) unidade, "
                       "cast(1 as double precision) fator_conv from produtos p where p.acodproduto = :codigo_produto and "
                       "p.acodempresa = :acodempresa"));
    qryProdutosUnidades.ParamByName(QStringLiteral("codigo_produto")).SetAsString(produto);
    qryProdutosUnidades.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresa());
    cdsProdutosUnidades.Open();
}

void TSolicitacoesCompras::CarregarDadosProduto(TField& Field) {
    if (FCarregandoProduto) return;
    FCarregandoProduto = true;
    const auto fim = qScopeGuard([this] { FCarregandoProduto = false; });
    if (Field.IsNull() || Field.AsString().trimmed().isEmpty()) {
        for (const char* c : {"referencia_produto", "cod_barras_produto", "codigo_produto", "descricao_produto",
                              "unidade_produto", "marca_id", "descr_marca", "grupo_id", "descr_grupo"})
            cdsDados.FieldByName(QLatin1String(c)).Clear();
        return;
    }
    IConsultaPtr q = Consulta(
        Ctx,
        QStringLiteral("with p as (select first 1 p.acodproduto, p.adescricao, p.areferencia, p.acodbarras, "
                       "coalesce(pu.unidade, p.aunidade) aunidade, p.marca_id, m.descricao descr_marca, "
                       "p.aclasse grupo_id, c.adescricao descr_grupo from produtos p "
                       "left join produtos_unidades pu on (pu.acodproduto = p.acodproduto) "
                       "left join marcas m on (p.marca_id = m.id) "
                       "left join classes c on (p.aclasse = c.acodclasse) "
                       "where p.acodproduto = :codigo and p.acodempresa = :empresa order by pu.id) select p.* from p "),
        {{"codigo", Field.AsString().trimmed()}, {"empresa", CodigoEmpresa()}});
    q->Open();
    if (q->IsEmpty()) return;
    if (cdsDados.State() == dsBrowse) cdsDados.Edit();
    const auto copiar = [&](const char* Destino, const char* Origem) {
        cdsDados.FieldByName(QLatin1String(Destino)).SetValue(q->FieldByName(QLatin1String(Origem)).Value());
    };
    copiar("referencia_produto", "areferencia");
    copiar("cod_barras_produto", "acodbarras");
    copiar("descricao_produto", "adescricao");
    copiar("marca_id", "marca_id");
    copiar("descr_marca", "descr_marca");
    copiar("grupo_id", "grupo_id");
    copiar("descr_grupo", "descr_grupo");
    ReabrirUnidades();
    copiar("unidade_produto", "aunidade");
}

void TSolicitacoesCompras::cdsDadosNewRecord(TDataSet&) {
    const TDateTime agora = Now();
    SetTipo(QStringLiteral("R"));
    SetDhCriacao(agora);
    SetDhNecessidade(agora);
    SetDhLimite(agora + 1);
    SetOrigem(QStringLiteral("L"));
    SetStatus(QStringLiteral("A"));
    SetStatusAprov(QStringLiteral("P"));
    SetQtde(1);
    cdsDados.FieldByName(QStringLiteral("usuario_id")).SetValue(CodigoUsuario());
    SetEmpresa(CodigoEmpresa());
    SetNomeSolicitador(NomeUsuario());
}

void TSolicitacoesCompras::cdsDadosBeforeDelete(TDataSet&) {
    for (TClientDataSet* d : {cdsAnexos, cdsHist, cdsEventos}) {
        if (!d || !d->Active()) continue;
        d->First();
        while (!d->IsEmpty()) d->Delete();
    }
}

void TSolicitacoesCompras::cdsDadosBeforeCancel(TDataSet&) {
    for (TClientDataSet* d : {cdsAnexos, cdsHist, cdsEventos})
        if (d && d->Active() && EmEdicao(*d)) d->Cancel();
}

void TSolicitacoesCompras::cdsAnexosBeforePost(TDataSet& DataSet) { ValidarAnexo(DataSet); }

void TSolicitacoesCompras::ValidarAnexo(TDataSet& Anexo) {
    const QString descricao = Anexo.FieldByName(QStringLiteral("descricao")).AsString().trimmed();
    if (descricao.size() < 5)
        throw uAppCore::EValidationError(Tx("Informe um assunto/descrição válido e tente novamente."));
    // Compared with the other rows through a clone, so the row being posted stays current.
    TClientDataSet outros;
    outros.CloneCursor(*cdsAnexos, true);
    const QVariant id = Anexo.FieldByName(QStringLiteral("id")).Value();
    for (outros.First(); !outros.Eof(); outros.Next()) {
        if (Anexo.State() == dsEdit && VarSameValue(outros.FieldByName(QStringLiteral("id")).Value(), id)) continue;
        if (outros.FieldByName(QStringLiteral("descricao")).AsString().trimmed().compare(descricao, Qt::CaseInsensitive) == 0)
            throw uAppCore::EValidationError(
                Tx("Já existe um anexo com este mesmo assunto/descrição, informe outro e tente novamente."));
    }
    const QString nome = Anexo.FieldByName(QStringLiteral("nome_arquivo")).AsString().trimmed();
    if (Anexo.State() == dsInsert && Anexo.FieldByName(QStringLiteral("conteudo")).IsNull() &&
        (nome.isEmpty() || !QFileInfo::exists(nome)))
        throw uAppCore::EValidationError(Tx("O arquivo a ser anexado não foi localizado"));
}

void TSolicitacoesCompras::AnexarArquivo(const QString& Arquivo, const QString& Descricao) {
    QFile f(Arquivo);
    if (Arquivo.trimmed().isEmpty() || !f.exists())
        throw uAppCore::EValidationError(Tx("Informe um arquivo válido e tente novamente"));
    if (f.size() > TamanhoMaximoAnexo)
        throw uAppCore::EValidationError(
            Format(Tx("O arquivo selecionado excede o limite de tamanho de %d MB"), {int(TamanhoMaximoAnexo >> 20)}));
    if (!f.open(QIODevice::ReadOnly))
        throw uAppCore::EValidationError(Tx("O arquivo a ser anexado não foi localizado"));
    const QByteArray conteudo = f.readAll();
    TClientDataSet& anexos = Anexos();
    anexos.Append();
    try {
        anexos.FieldByName(QStringLiteral("descricao")).SetAsString(Descricao);
        anexos.FieldByName(QStringLiteral("nome_arquivo")).SetAsString(QFileInfo(Arquivo).fileName());
        anexos.FieldByName(QStringLiteral("conteudo")).SetValue(conteudo);
        anexos.Post();
    } catch (...) {
        anexos.Cancel();
        throw;
    }
}

// ---- Checks before a save.

void TSolicitacoesCompras::Validar() {
    using uAppCore::EValidationError;
    if (GetDescricao().trimmed().size() <= 3 &&
        Perguntar(Tx("Descrições curtas podem dificultar a localização do registro. Deseja continuar mesmo assim?"),
                  Tx("Validação de dados"), MB_YESNO | MB_ICONWARNING) != IDYES)
        throw EValidationError(Tx("Erro: Informe uma descrição válida e tente novamente"));
    const QString status = GetStatus().trimmed();
    if (status == u"C") throw EValidationError(Tx("Erro: Não é possível alterar uma solicitação de compra cancelada"));
    if (status == u"F") throw EValidationError(Tx("Erro: Não é possível alterar uma solicitação de compra finalizada"));
    if (cdsDados.FieldByName(QStringLiteral("status")).IsNull())
        throw EValidationError(Tx("Erro: Valor do campo status inválido"));
    if (status.size() != 1 || !QStringLiteral("APCF").contains(status))
        throw EValidationError(Tx("Erro: Valor do campo status inválido: %1").arg(status));
    const QString aprov = GetStatusAprov().trimmed();
    if (aprov.size() != 1 || !QStringLiteral("PRA").contains(aprov))
        throw EValidationError(Tx("Erro: Valor do campo status de aprovação inválido: %1").arg(aprov));
    const QString tipo = GetTipo().trimmed();
    if (tipo.size() != 1 || !QStringLiteral("REN").contains(tipo))
        throw EValidationError(Tx("Erro: Valor do campo tipo inválido"));
    const QString origem = GetOrigem().trimmed();
    if (origem.size() != 1 || !QStringLiteral("LRPV").contains(origem))
        throw EValidationError(Tx("Erro: Valor do campo origem inválido"));
    if (cdsDados.FieldByName(QStringLiteral("usuario_id")).IsNull())
        throw EValidationError(Tx("Informe o usuário e tente novamente"));
    if (cdsDados.FieldByName(QStringLiteral("dh_necessidade")).IsNull())
        throw EValidationError(Tx("Informe a data/hora da necessidade e tente novamente."));
    if (cdsDados.FieldByName(QStringLiteral("dh_limite")).IsNull())
        throw EValidationError(Tx("Informe a data/hora limite e tente novamente."));
    ValidarItem();
}

void TSolicitacoesCompras::ValidarItem() {
    using uAppCore::EValidationError;
    const QString tipo = GetTipo().trimmed();
    const QString produto = GetCodigoProduto().trimmed();
    if (tipo != u"N" && produto.isEmpty())
        throw EValidationError(Tx("Erro: O tipo de solicitação requer que um item cadastrado seja informado.\r\n"
                                 "Verifique e tente novamente"));
    TField& qtde = cdsDados.FieldByName(QStringLiteral("qtde"));
    if (qtde.AsFloat() <= 0)
        throw EValidationError(Format(Tx("Erro: Valor do campo %s inválido: (%s).\r\nInforme um valor maior que "
                                        "0(zero) e tente novamente"),
                                      {qtde.DisplayLabel(), qtde.DisplayText()}));
    const QString unidade = GetUnidadeProduto().trimmed();
    if (unidade.isEmpty())
        throw EValidationError(Format(Tx("Erro: Unidade do produto inválida: (%s).\r\nInforme uma unidade de medida "
                                        "do produto válida e tente novamente"),
                                      {unidade}));
    if (tipo == u"N" && GetDescricaoProduto().trimmed().size() < 5)
        throw EValidationError(Format(Tx("Erro: Descrição do produto inválida: (%s).\r\nInforme uma descrição do "
                                        "produto válida e tente novamente"),
                                      {GetDescricaoProduto()}));
    if (!produto.isEmpty()) {
        IConsultaPtr q = Consulta(
            Ctx, QStringLiteral("select count(*) from produtos where acodproduto = :acodproduto and acodempresa = :empresa"),
            {{"acodproduto", produto}, {"empresa", CodigoEmpresa()}});
        q->Open();
        if (q->Fields()[0].AsInteger() == 0)
            throw EValidationError(
                Format(Tx("Erro: Produto inválido: (%s).\r\nInforme um código válido e tente novamente"), {produto}));
    }
    TUnidadesMedida unidades(nullptr, Ctx);
    if (!unidades.FindByKey(unidade))
        throw EValidationError(Format(Tx("Erro: Unidade de medida inválida: (%s).\r\nInforme uma unidade de medida "
                                        "válida e tente novamente"),
                                      {unidade}));
}

// ---- The save.

void TSolicitacoesCompras::dspDadosBeforeApplyUpdates(QObject* Sender, QVariant& OwnerData) {
    TDataSetBizObj::dspDadosBeforeApplyUpdates(Sender, OwnerData);
    FHistorico.clear();
}

void TSolicitacoesCompras::dspDadosAfterApplyUpdates(QObject* Sender, QVariant& OwnerData) {
    FHistorico.clear();
    TDataSetBizObj::dspDadosAfterApplyUpdates(Sender, OwnerData);
}

void TSolicitacoesCompras::dspDadosBeforeUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS,
                                                      TUpdateKind UpdateKind, bool& Applied) {
    TDataSetBizObj::dspDadosBeforeUpdateRecord(Sender, SourceDS, DeltaDS, UpdateKind, Applied);
    if (UpdateKind != ukInsert) return;
    TField& id = DeltaDS.FieldByName(QStringLiteral("id"));
    if (&SourceDS == &qryDados) {
        DeltaDS.FieldByName(QStringLiteral("dh_criacao")).SetNewValue(QVariant::fromValue(Now()));
        if (!VarIsClear(id.NewValue()) && !id.NewValue().isNull()) return;
        id.SetNewValue(ProximoValorGerador(Ctx, "gen_solicitacoes_compras_id"));
        auto sequencias = TSequencias::CreateComTransacao(*Ctx.Database, *Ctx.Transaction);
        DeltaDS.FieldByName(QStringLiteral("codigo"))
            .SetNewValue(sequencias->ProximoValorSequencia(QStringLiteral("SOLICITACOES_COMPRAS"), CodigoEmpresa(), 1));
        return;
    }
    if (!DeltaDS.Master()) return;
    if (VarIsClear(id.NewValue()) || id.NewValue().isNull())
        for (size_t i = 0; i < std::size(TabelasDetalhe); ++i)
            if (SourceDS.objectName() == QLatin1String(TabelasDetalhe[i][0]))
                id.SetNewValue(ProximoValorGerador(Ctx, Geradores[i]));
    DeltaDS.FieldByName(QStringLiteral("solicitacao_compra_id")).SetNewValue(ValorDelta(*DeltaDS.Master(), "id"));
}

void TSolicitacoesCompras::dspDadosAfterUpdateRecord(TDataSet& SourceDS, TDeltaDataSet& DeltaDS,
                                                     TUpdateKind UpdateKind) {
    if (&SourceDS == &qryAnexos) {
        // The request's history tells of attachments added; the system log of those removed.
        const QString assunto = Texto(ValorDelta(DeltaDS, "descricao"));
        if (UpdateKind == ukInsert)
            GravarHistorico(ValorDelta(DeltaDS, "solicitacao_compra_id").toInt(),
                            Tx("Inclusão de anexo realizada: %1").arg(assunto), Ctx);
        else if (UpdateKind == ukDelete)
            TSysEventLogger(*Ctx.Database, *Ctx.Transaction).RegistrarEventoDoUsuario(3, Tx("Anexo excluído. %1").arg(assunto));
        return;
    }
    if (&SourceDS != &qryDados) return;
    const int id = ValorDelta(DeltaDS, "id").toInt();
    if (UpdateKind == ukInsert) {
        GravarHistorico(id, Format(Tx("Solicitação criada. Tipo: %s"), {DescricaoTipo(Texto(ValorDelta(DeltaDS, "tipo")))}),
                        Ctx, -1, Texto(ValorDelta(DeltaDS, "status")));
        return;
    }
    if (UpdateKind == ukDelete) {
        TSysEventLogger(*Ctx.Database, *Ctx.Transaction)
            .RegistrarEventoDoUsuario(
                3, Format(Tx("Solicitação de compra excluída: %.9d-%s, Produto: %s-%s"),
                          {ValorDelta(DeltaDS, "codigo").toInt(), Texto(ValorDelta(DeltaDS, "descricao")),
                           Texto(ValorDelta(DeltaDS, "codigo_produto")), Texto(ValorDelta(DeltaDS, "descricao_produto"))}));
        return;
    }
    if (Mudou(DeltaDS, "codigo_produto")) {
        IConsultaPtr q = Consulta(Ctx,
                                  QStringLiteral("select sc.codigo from solicitacoes_compras sc where sc.status = 'A' "
                                                 "and sc.codigo_produto = :codigo_produto and sc.id <> :id and "
                                                 "sc.acodempresa = (select o.acodempresa from solicitacoes_compras o "
                                                 "where o.id = :id)"),
                                  {{"codigo_produto", ValorDelta(DeltaDS, "codigo_produto")}, {"id", id}});
        q->Open();
        if (!q->IsEmpty())
            throw uAppCore::EValidationError(
                Format(Tx("Já existe uma solicitação de compra em andamento pra este produto. Código: %.9d"),
                       {q->Fields()[0].AsInteger()}));
    }
    const QString status = Texto(ValorDelta(DeltaDS, "status"));
    if (Mudou(DeltaDS, "qtde") && status != u"A")
        throw uAppCore::EValidationError(
            Tx("Não é possível alterar a quantidade de uma solicitação de compra que não esteja em aberto"));
    const auto dePara = [&](const char* Campo, const char* Linha, QString (*Rotular)(const QString&) = nullptr) {
        if (!Mudou(DeltaDS, Campo)) return;
        TField& f = DeltaDS.FieldByName(QLatin1String(Campo));
        QString antes = Texto(f.OldValue()), depois = Texto(f.NewValue());
        if (Rotular) {
            antes = Rotular(antes);
            depois = Rotular(depois);
        }
        FHistorico << Format(Tx(Linha), {antes, depois});
    };
    FHistorico.clear();
    if (Mudou(DeltaDS, "descricao"))
        FHistorico << Format(Tx("Descrição alterada: Valor anterior %s"),
                             {Texto(DeltaDS.FieldByName(QStringLiteral("descricao")).OldValue())});
    dePara("dh_necessidade", "Data da necessidade alterada: De %s para %s");
    dePara("dh_limite", "Data limite alterada: De %s para %s");
    dePara("tipo", "Tipo alterado: De %s para %s", &DescricaoTipo);
    dePara("origem", "Origem alterado: De %s para %s", &DescricaoOrigem);
    dePara("status", "Status alterado: De %s para %s", &DescricaoStatus);
    dePara("status_aprov", "Status de aprovação alterado: De %s para %s", &DescricaoStatusAprov);
    dePara("num_ped_os", "Número pedido/os alterado: De %s para %s");
    dePara("num_pedido_compra", "Número pedido compra alterado: De %s para %s");
    dePara("codigo_produto", "Código do produto alterado: De %s para %s");
    dePara("unidade_produto", "Unidade do produto alterada: De %s para %s");
    dePara("qtde", "Quantidade do produto alterada: De %s para %s");
    if (!FHistorico.isEmpty()) GravarHistorico(id, FHistorico.join(QStringLiteral("\r\n")), Ctx, -1, status);
}

// ---- Class operations.

void TSolicitacoesCompras::GravarHistorico(int SolicitacaoId, const QString& Observacoes, TDBContext Ctx,
                                           int UsuarioId, const QString& Status) {
    const int n = Executar(
        Ctx,
        QStringLiteral("insert into solicitacoes_compras_hist (solicitacao_compra_id, dh_criacao, observacoes, status, "
                       "usuario_id) select :solicitacao_compra_id, :dh_criacao, :observacoes, "
                       "coalesce(nullif(cast(:status as char(1)), ''), status), :usuario_id "
                       "from solicitacoes_compras where id = :id"),
        {{"solicitacao_compra_id", SolicitacaoId},
         {"dh_criacao", QVariant::fromValue(Now())},
         {"observacoes", Observacoes},
         {"status", Status},
         {"usuario_id", Usuario(UsuarioId)},
         {"id", SolicitacaoId}});
    if (n == 0) throw uAppCore::ERecNotFoundError(Tx("Solicitação de compra não encontrada"));
}

void TSolicitacoesCompras::RegistrarEvento(int SolicitacaoId, const QString& Tipo, TDBContext Ctx,
                                           const QString& Descricao) {
    const TSituacao s = LerSituacao(SolicitacaoId, Ctx, Tx("Solicitação de compra não encontrada"));
    Executar(Ctx,
             QStringLiteral("insert into solicitacoes_compras_eventos (solicitacao_compra_id, tipo, dh_criacao, "
                            "descricao, status, status_aprov, acodempresa, sequencial) "
                            "select :solicitacao_compra_id, :tipo, :dh_criacao, :descricao, :status, :status_aprov, "
                            ":acodempresa, coalesce(max(sequencial) + 1, 1) "
                            "from rdb$database left join solicitacoes_compras_eventos "
                            "on (solicitacao_compra_id = :solicitacao_compra_id) group by 1, 2, 3, 4, 5, 6, 7"),
             {{"solicitacao_compra_id", SolicitacaoId},
              {"tipo", Tipo},
              {"dh_criacao", QVariant::fromValue(Now())},
              {"descricao", Descricao},
              {"status", s.Status},
              {"status_aprov", s.StatusAprov},
              {"acodempresa", CodigoEmpresa()}});
}

void TSolicitacoesCompras::ValidarAprovacao(int SolicitacaoId, TDBContext Ctx) {
    using uAppCore::ERecNotFoundError;
    const TSituacao s = LerSituacao(SolicitacaoId, Ctx);
    if (s.StatusAprov == u"A")
        Falhar<ERecNotFoundError>("A solicitação de compra No.: %.9d, já foi aprovada\r\nProduto: %s-%s", s);
    if (s.Status == u"F")
        Falhar<ERecNotFoundError>("A solicitação de compra No.: %.9d, já foi finalizada\r\nProduto: %s-%s", s);
    if (s.Status == u"C")
        Falhar<ERecNotFoundError>("A solicitação de compra No.: %.9d, encontra-se cancelada\r\nProduto: %s-%s", s);
    // The request's own company must hold the product.
    IConsultaPtr q = Consulta(Ctx,
                              QStringLiteral("select count(*) from produtos where acodproduto = :acodproduto and "
                                             "acodempresa = :acodempresa"),
                              {{"acodproduto", s.Produto}, {"acodempresa", s.Empresa}});
    q->Open();
    if (q->Fields()[0].AsInteger() == 0)
        throw ERecNotFoundError(
            Format(Tx("Produto: %s, não informado e/ou é inválido. Verifique e tente novamente"), {s.Produto}));
}

void TSolicitacoesCompras::ValidarRecusa(int SolicitacaoId, TDBContext Ctx) {
    using uAppCore::ERecNotFoundError;
    const TSituacao s = LerSituacao(SolicitacaoId, Ctx);
    if (s.StatusAprov == u"R")
        Falhar<ERecNotFoundError>("A solicitação de compra No.: %.9d, já foi recusada\r\nProduto: %s-%s", s);
    if (s.Status == u"F")
        Falhar<ERecNotFoundError>("A solicitação de compra No.: %.9d, já foi finalizada\r\nProduto: %s-%s", s);
    if (s.Status == u"C")
        Falhar<ERecNotFoundError>("A solicitação de compra No.: %.9d, encontra-se cancelada\r\nProduto: %s-%s", s);
}

void TSolicitacoesCompras::ValidarCancelamento(int SolicitacaoId, TDBContext Ctx) {
    const TSituacao s = LerSituacao(SolicitacaoId, Ctx);
    if (s.Status == u"C" || s.Status == u"F")
        Falhar<uAppCore::EValidationError>("Não é possível cancelar a solicitação de compra No.: %.9d, ela não "
                                           "encontra-se aberta ou em processo\r\nProduto: %s-%s",
                                           s);
    int numero = 0;
    if (PedidoVinculado(SolicitacaoId, Ctx, QString(), 0, numero))
        throw uAppCore::ERecNotFoundError(
            Format(Tx("Não é possível cancelar uma solicitação de compra que esteja vinculada a um pedido de compra."
                     "\r\n\r\nSolicitação de compra No.: %.9d\r\nPedido de compra No.: %.11d\r\nProduto: %s-%s"),
                   {s.Codigo, numero, s.Produto, s.DescricaoProduto}));
}

void TSolicitacoesCompras::ValidarEstorno(int SolicitacaoId, TDBContext Ctx) {
    const TSituacao s = LerSituacao(SolicitacaoId, Ctx);
    if (s.Status != u"P" && s.Status != u"C")
        Falhar<uAppCore::EValidationError>("Não é possível estornar a solicitação de compra No.: %.9d, ela não "
                                           "encontra-se cancelada ou em processo\r\nProduto: %s-%s",
                                           s);
}

void TSolicitacoesCompras::ValidarEmProcesso(int SolicitacaoId, TDBContext Ctx) {
    const TSituacao s = LerSituacao(SolicitacaoId, Ctx);
    if (s.StatusAprov != u"A")
        Falhar<uAppCore::EValidationError>("Não é possível colocar em processo a solicitação de compra No.: %.9d, "
                                           "pois, ela não foi aprovada\r\nProduto: %s-%s",
                                           s);
}

namespace dmSolicitacoesCompras_impl {

TSituacao ValidarSituacaoFinalizacao(int SolicitacaoId, TDBContext Ctx) {
    using uAppCore::ERecNotFoundError;
    const TSituacao s = LerSituacao(SolicitacaoId, Ctx);
    if (s.StatusAprov != u"A")
        Falhar<ERecNotFoundError>("Não é possível finalizar a solicitação de compra No.: %.9d, pois, ela não foi "
                                  "aprovada\r\nProduto: %s-%s",
                                  s);
    if (s.Status == u"F")
        Falhar<ERecNotFoundError>("Erro: A solicitação de compra No.: %.9d, já encontra-se finalizada.\r\nProduto: %s-%s",
                                  s);
    if (s.Status == u"C")
        Falhar<ERecNotFoundError>("Não é possível finalizar a solicitação de compra No.: %.9d, pois, já encontra-se "
                                  "cancelada\r\nProduto: %s-%s",
                                  s);
    return s;
}

void ValidarVinculoFinalizacao(int SolicitacaoId, TDBContext Ctx, const QString& Condicao, int PedidoId) {
    const TSituacao s = ValidarSituacaoFinalizacao(SolicitacaoId, Ctx);
    int numero = 0;
    if (PedidoVinculado(SolicitacaoId, Ctx, Condicao, PedidoId, numero))
        throw uAppCore::ERecNotFoundError(
            Format(Tx("Não é possível finalizar a solicitação de compra No.: %.9d, pois, ela está vinculada ao pedido "
                     "de compra No.: %.11d\r\nProduto: %s-%s"),
                   {s.Codigo, numero, s.Produto, s.DescricaoProduto}));
}

}  // namespace dmSolicitacoesCompras_impl

void TSolicitacoesCompras::ValidarFinalizacao(int SolicitacaoId, TDBContext Ctx) {
    ValidarVinculoFinalizacao(SolicitacaoId, Ctx, QStringLiteral(" and p.status <> 'C'"), 0);
}

void TSolicitacoesCompras::ValidarFinalizacaoPorPedido(int SolicitacaoId, int PedidoId, TDBContext Ctx) {
    ValidarVinculoFinalizacao(SolicitacaoId, Ctx, QStringLiteral(" and p.status <> 'C' and p.id <> :pedido_id"),
                              PedidoId);
}

void TSolicitacoesCompras::Aprovar(int SolicitacaoId, const QString& Motivo, TDBContext Ctx) {
    ValidarAprovacao(SolicitacaoId, Ctx);
    const TSituacao antes = LerSituacao(SolicitacaoId, Ctx);
    AtualizarStatus(SolicitacaoId, QStringLiteral("A"), QStringLiteral("A"), Ctx);
    RegistrarEvento(SolicitacaoId, QStringLiteral("000005"), Ctx, Tx("Solicitação de compra aprovada"));
    GravarHistorico(SolicitacaoId, ComMotivo("Solicitação de compra aprovada", Motivo), Ctx, -1, antes.Status);
}

void TSolicitacoesCompras::Recusar(int SolicitacaoId, const QString& Motivo, TDBContext Ctx) {
    ValidarRecusa(SolicitacaoId, Ctx);
    const TSituacao antes = LerSituacao(SolicitacaoId, Ctx);
    AtualizarStatus(SolicitacaoId, QStringLiteral("C"), QStringLiteral("R"), Ctx);
    RegistrarEvento(SolicitacaoId, QStringLiteral("000003"), Ctx, Tx("Solicitação de compra recusada"));
    GravarHistorico(SolicitacaoId, ComMotivo("Solicitação de compra recusada", Motivo), Ctx, -1, antes.Status);
}

void TSolicitacoesCompras::Cancelar(int SolicitacaoId, const QString& Motivo, TDBContext Ctx) {
    ValidarCancelamento(SolicitacaoId, Ctx);
    const TSituacao antes = LerSituacao(SolicitacaoId, Ctx);
    const QString texto = Tx("Solicitação de compra cancelada: Motivo: %1").arg(Motivo);
    AtualizarStatus(SolicitacaoId, QStringLiteral("C"), QStringLiteral("P"), Ctx);
    RegistrarEvento(SolicitacaoId, QStringLiteral("000004"), Ctx, texto);
    GravarHistorico(SolicitacaoId, texto, Ctx, -1, antes.Status);
}

void TSolicitacoesCompras::Estornar(int SolicitacaoId, const QString& Motivo, TDBContext Ctx) {
    ValidarEstorno(SolicitacaoId, Ctx);
    const TSituacao antes = LerSituacao(SolicitacaoId, Ctx);
    const QString texto = Tx("Solicitação de compra estornada: Motivo: %1").arg(Motivo);
    AtualizarStatus(SolicitacaoId, QStringLiteral("A"), QString(), Ctx);
    RegistrarEvento(SolicitacaoId, QStringLiteral("000007"), Ctx, texto);
    GravarHistorico(SolicitacaoId, texto, Ctx, -1, antes.Status);
}

void TSolicitacoesCompras::Finalizar(int SolicitacaoId, const QString& Motivo, TDBContext Ctx) {
    ValidarFinalizacao(SolicitacaoId, Ctx);
    GravarFinalizacao(SolicitacaoId, Motivo, Ctx);
}

void TSolicitacoesCompras::FinalizarPorPedido(int SolicitacaoId, int PedidoId, TDBContext Ctx, const QString& Motivo) {
    ValidarFinalizacaoPorPedido(SolicitacaoId, PedidoId, Ctx);
    GravarFinalizacao(SolicitacaoId, Motivo, Ctx);
}

void TSolicitacoesCompras::GravarFinalizacao(int SolicitacaoId, const QString& Motivo, TDBContext Ctx) {
    const TSituacao antes = LerSituacao(SolicitacaoId, Ctx);
    const QString texto = Tx("Solicitação de compra finalizada: Motivo: %1").arg(Motivo);
    AtualizarStatus(SolicitacaoId, QStringLiteral("F"), QStringLiteral("A"), Ctx);
    RegistrarEvento(SolicitacaoId, QStringLiteral("000006"), Ctx, texto);
    GravarHistorico(SolicitacaoId, texto, Ctx, -1, antes.Status);
}

void TSolicitacoesCompras::ColocarEmProcesso(int SolicitacaoId, const QString& Motivo, TDBContext Ctx) {
    ValidarEmProcesso(SolicitacaoId, Ctx);
    const TSituacao antes = LerSituacao(SolicitacaoId, Ctx);
    AtualizarStatus(SolicitacaoId, QStringLiteral("P"), QString(), Ctx);
    GravarHistorico(SolicitacaoId, Tx("Solicitação de compra em processo: Motivo: %1").arg(Motivo), Ctx, -1,
                    antes.Status);
}

void TSolicitacoesCompras::MarcarEmProcesso(int SolicitacaoId, const QString& Motivo, TDBContext Ctx) {
    if (Executar(Ctx, QStringLiteral("update solicitacoes_compras set status = 'P' where id = :id"),
                 {{"id", SolicitacaoId}}) > 0)
        GravarHistorico(SolicitacaoId, Tx("Solicitação de compra em processo: Motivo: %1").arg(Motivo), Ctx);
}

void TSolicitacoesCompras::VoltarParaAberta(int SolicitacaoId, const QString& Motivo, TDBContext Ctx) {
    if (Executar(Ctx, QStringLiteral("update solicitacoes_compras set status = 'A' where id = :id"),
                 {{"id", SolicitacaoId}}) > 0)
        GravarHistorico(SolicitacaoId, Tx("Solicitação de compra voltando pra aberta: Motivo: %1").arg(Motivo), Ctx);
}

namespace dmSolicitacoesCompras_impl {

struct TDatas {
    QString Status;
    TDateTime Criacao, Necessidade, Limite;
};

TDatas LerDatas(int Id, TDBContext Ctx, const QString& MensagemAusente) {
    IConsultaPtr q = Consulta(Ctx,
                              QStringLiteral("select status, status_aprov, dh_criacao, dh_necessidade, dh_limite "
                                             "from solicitacoes_compras where id = :id"),
                              {{"id", Id}});
    q->Open();
    if (q->IsEmpty()) throw uAppCore::ERecNotFoundError(MensagemAusente);
    return {q->FieldByName(QStringLiteral("status")).AsString().trimmed(),
            q->FieldByName(QStringLiteral("dh_criacao")).AsDateTime(),
            q->FieldByName(QStringLiteral("dh_necessidade")).AsDateTime(),
            q->FieldByName(QStringLiteral("dh_limite")).AsDateTime()};
}

}  // namespace dmSolicitacoesCompras_impl

void TSolicitacoesCompras::AlterarDataNecessidade(int SolicitacaoId, TDBContext Ctx, TDateTime Valor) {
    using uAppCore::EValidationError;
    const TDatas d = LerDatas(SolicitacaoId, Ctx, Format(Tx("Solicitação de compra Id: %d, não encontrada"), {SolicitacaoId}));
    if (d.Criacao >= Valor)
        throw EValidationError(Tx("A data/hora da necessidade não pode ser menor ou inferior a data da criação"));
    if (Valor > d.Limite) throw EValidationError(Tx("A data/hora da necessidade não pode ser maior que a data/hora limite"));
    if (d.Status != u"A")
        throw EValidationError(Tx("Não é possível alterar a data/hora da necessidade de uma solicitação de compra que "
                                 "não esteja em aberto"));
    Executar(Ctx, QStringLiteral("update solicitacoes_compras set dh_necessidade = :valor where id = :id"),
             {{"valor", QVariant::fromValue(Valor)}, {"id", SolicitacaoId}});
    RegistrarEvento(SolicitacaoId, QStringLiteral("000001"), Ctx, Tx("Alterado a data/hora da necessidade"));
    GravarHistorico(SolicitacaoId, Tx("Alterado data/hora necessidade. Valor anterior: %1").arg(DateTimeToStr(d.Necessidade)),
                    Ctx, -1, d.Status);
}

void TSolicitacoesCompras::AlterarDataLimite(int SolicitacaoId, TDBContext Ctx, TDateTime Valor) {
    using uAppCore::EValidationError;
    const TDatas d = LerDatas(SolicitacaoId, Ctx, Tx("Solicitação de compra não encontrada"));
    if (d.Criacao >= Valor)
        throw EValidationError(Tx("A data/hora limite não pode ser igual ou inferior a data da criação"));
    if (Valor < d.Necessidade) throw EValidationError(Tx("A data/hora limite não pode ser inferior a data da necessidade"));
    if (d.Status != u"A")
        throw EValidationError(
            Tx("Não é possível alterar a data/hora limite de uma solicitação de compra que não esteja em aberto"));
    Executar(Ctx, QStringLiteral("update solicitacoes_compras set dh_limite = :valor where id = :id"),
             {{"valor", QVariant::fromValue(Valor)}, {"id", SolicitacaoId}});
    RegistrarEvento(SolicitacaoId, QStringLiteral("000002"), Ctx, Tx("Alterado a data/hora limite"));
    GravarHistorico(SolicitacaoId, Tx("Alterado data/hora limite. Valor anterior: %1").arg(DateTimeToStr(d.Limite)), Ctx,
                    -1, d.Status);
}

void TSolicitacoesCompras::CancelarPorPedidoCompra(int PedidoId, const QString& Motivo, TDBContext Ctx) {
    IConsultaPtr q = Consulta(Ctx,
                              QStringLiteral("select i.pedido_id, p.numero, sc.id sc_id, sc.status, sc.status_aprov, "
                                             "sc.codigo, sc.codigo_produto, sc.descricao_produto "
                                             "from itemspedido_solicitacoes i "
                                             "inner join solicitacoes_compras sc on (i.solicitacao_compra_id = sc.id) "
                                             "inner join pedidos p on (i.pedido_id = p.id) "
                                             "where i.pedido_id = :pedido_id order by i.id"),
                              {{"pedido_id", PedidoId}});
    q->Open();
    for (; !q->Eof(); q->Next()) {
        TSituacao s;
        s.Status = q->FieldByName(QStringLiteral("status")).AsString().trimmed();
        s.Codigo = q->FieldByName(QStringLiteral("codigo")).AsInteger();
        s.Produto = q->FieldByName(QStringLiteral("codigo_produto")).AsString().trimmed();
        s.DescricaoProduto = q->FieldByName(QStringLiteral("descricao_produto")).AsString().trimmed();
        const int id = q->FieldByName(QStringLiteral("sc_id")).AsInteger();
        const int numero = q->FieldByName(QStringLiteral("numero")).AsInteger();
        if (s.Status == u"F")
            Falhar<uAppCore::EValidationError>(
                "Não é possível cancelar uma solicitação de compra finalizada. Desvincule do item do pedido e tente "
                "novamente.\r\nSolicitacao de compra No.: %.9d\r\nProduto: %s-%s",
                s);
        if (s.Status == u"C") {
            GravarHistorico(id,
                            Format(Tx("Tentativa de cancelamento via pedido de compra No.: %.11d realizada. "
                                     "Solicitação de compra já estava cancelada: Motivo: %s"),
                                   {numero, Motivo}),
                            Ctx);
            continue;
        }
        AtualizarStatus(id, QStringLiteral("C"), QStringLiteral("P"), Ctx);
        RegistrarEvento(id, QStringLiteral("000004"), Ctx, Tx("Solicitação de compra cancelada: Motivo: %1").arg(Motivo));
        GravarHistorico(id,
                        Format(Tx("Solicitação de compra cancelada via pedido de compra No.: %.11d. Motivo: %s"),
                               {numero, Motivo}),
                        Ctx, -1, s.Status);
    }
}

namespace dmSolicitacoesCompras_impl {

// The product's open or in-process requests, one row per order link.
IConsultaPtr AbrirSolicitacoesDoProduto(const QString& Empresa, const QString& CodigoProduto, TDBContext Ctx) {
    IConsultaPtr q = Consulta(Ctx,
                              QStringLiteral("select sc.id, ips.pedido_id, p.status ped_status, sc.status sc_status "
                                             "from solicitacoes_compras sc "
                                             "left join itemspedido_solicitacoes ips on (sc.id = ips.solicitacao_compra_id) "
                                             "left join pedidos p on (ips.pedido_id = p.id) "
                                             "where sc.acodempresa = :empresa and sc.codigo_produto = :codigo_produto "
                                             "and sc.status in ('A', 'P') order by sc.id"),
                              {{"empresa", Empresa}, {"codigo_produto", CodigoProduto}});
    q->Open();
    return q;
}

bool SemPedidoOuAberto(IConsulta& Q) {
    TField& status = Q.FieldByName(QStringLiteral("ped_status"));
    return status.IsNull() || status.AsString().trimmed() == u"A";
}

}  // namespace dmSolicitacoesCompras_impl

bool TSolicitacoesCompras::ExisteSolicitacaoAbertaDoProduto(const QString& Empresa, const QString& CodigoProduto,
                                                             TDBContext Ctx) {
    IConsultaPtr q = AbrirSolicitacoesDoProduto(Empresa, CodigoProduto, Ctx);
    for (; !q->Eof(); q->Next())
        if (SemPedidoOuAberto(*q)) return true;
    return false;
}

void TSolicitacoesCompras::CancelarSolicitacoesDoProduto(const QString& Empresa, const QString& CodigoProduto,
                                                         const QString& Motivo, TDBContext Ctx) {
    IConsultaPtr q = AbrirSolicitacoesDoProduto(Empresa, CodigoProduto, Ctx);
    for (; !q->Eof(); q->Next())
        if (SemPedidoOuAberto(*q)) Cancelar(q->FieldByName(QStringLiteral("id")).AsInteger(), Motivo, Ctx);
}

int TSolicitacoesCompras::CriarCopiaPorNaoAtendimento(int SolicitacaoId, const QString&, TDBContext Ctx, double Qtde) {
    LerSituacao(SolicitacaoId, Ctx, Tx("Solicitação de compra não encontrada"));
    const TDBContext ctx = Contexto(Ctx);
    auto origem = CreateNaTransacao(nullptr, ctx);
    origem->FindByKey(SolicitacaoId);
    auto copia = CreateNaTransacao(nullptr, ctx);
    copia->FindByKey(QVariant());
    copia->Append();
    const int id = ProximoValorGerador(ctx, "gen_solicitacoes_compras_id");
    copia->SetId(id);
    copia->SetCodigo(TSequencias::CreateComTransacao(*ctx.Database, *ctx.Transaction)
                         ->ProximoValorSequencia(QStringLiteral("SOLICITACOES_COMPRAS"), CodigoEmpresa(), 1));
    const TDateTime agora = Now();
    copia->SetDescricao(Format(Tx("CÓPIA DE %d-%s"), {origem->GetCodigo(), origem->GetDescricao().trimmed()}));
    copia->SetDhCriacao(agora);
    copia->SetDhNecessidade(agora + 1);
    copia->SetDhLimite(agora + 2);
    for (const char* c : {"nome_solicitador", "tipo", "origem", "observacoes", "codigo_produto", "referencia_produto",
                          "cod_barras_produto", "descricao_produto", "detalhes_produto", "unidade_produto",
                          "usuario_id", "acodempresa"})
        copia->FieldByName(QLatin1String(c)).SetValue(origem->FieldByName(QLatin1String(c)).Value());
    copia->SetStatus(QStringLiteral("A"));
    copia->SetStatusAprov(QStringLiteral("A"));
    copia->SetQtde(Qtde > 0 ? Qtde : origem->GetQtde());
    // A copy that cannot be saved stops the settlement with its reason, not silently.
    copia->Post();
    GravarHistorico(id, Tx("SOLICITAÇÃO GERADA POR NÃO ATENDIMENTO VIA LANÇAMENTO DE NF"), ctx, origem->GetUsuarioId(),
                    QStringLiteral("A"));
    return id;
}
