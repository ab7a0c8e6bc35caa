#include "dmRMA.h"

#include <IBSQL.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>
#include <uAppCoreExcecoes.h>

#include <QList>
#include <QRegularExpression>
#include <IBDatabase.h>

namespace dmRMA_impl {

struct TVinculo {
    const char* Coluna;  // a fixed column of this unit, never outside text
    const char* De;
    const char* Para;
    const char* Historico;
};

const TVinculo Saida{"nota_saida_id", "9", "8", "NOTA DE ENTREGA AO CLIENTE CANCELADA: %s"};
const TVinculo Retorno{"nota_retorno_id", "8", "3", "NOTA DE RETORNO DA MERCADORIA CANCELADA: %s"};
const TVinculo Remessa{"nota_remessa_id", "3", "2", "NOTA DE REMESSA AO FABRICANTE CANCELADA: %s"};
const TVinculo Entrada{"nota_entrada_id", "2", "1", "NOTA DE ENTRADA DE MERCADORIA CANCELADA: %s"};

std::unique_ptr<TIBSQL> Comando(TDBContext Ctx, const QString& Sql) {
    auto c = std::make_unique<TIBSQL>();
    c->SetDatabase(Ctx.Database);
    c->SetTransaction(Ctx.Transaction);
    c->SQL().SetText(Sql);
    return c;
}

int Usuario(int UsuarioId) {
    if (UsuarioId != -1) return UsuarioId;
    return UsuarioLogado ? VarToInt(UsuarioLogado->GetCodigo()) : 0;
}

void Desvincular(const TVinculo& V, int NotaId, int UsuarioId, TDBContext Ctx) {
    const QString coluna = QLatin1String(V.Coluna);
    auto q = Comando(Ctx, QStringLiteral("select r.id, r.numero, r.status, n.documento from rma r left join notas n on "
                                         "(n.id = r.%1) where r.%1 = :nota_id")
                              .arg(coluna));
    q->ParamByName(QStringLiteral("nota_id")).SetAsInteger(NotaId);
    q->ExecQuery();
    struct TAutorizacao {
        int Id, Numero;
        QString Status, Documento;
    };
    QList<TAutorizacao> lista;
    for (; !q->Eof(); q->Next())
        lista.append({q->FieldByName(QStringLiteral("id")).AsInteger(), q->FieldByName(QStringLiteral("numero")).AsInteger(),
                      q->FieldByName(QStringLiteral("status")).AsString().trimmed(),
                      q->FieldByName(QStringLiteral("documento")).AsString()});
    q->Close();
    if (lista.isEmpty()) return;
    for (const TAutorizacao& a : lista)
        if (a.Status != QLatin1String(V.De))
            throw EOperacaoInvalida(Format(QString::fromUtf8("O RMA %d não está na situação que permite desvincular a "
                                                             "nota (situação atual: %s)."),
                                           {a.Numero, a.Status}));
    UsuarioId = Usuario(UsuarioId);
    auto u = Comando(Ctx, QStringLiteral("update rma set %1 = null, status = :status where id = :id").arg(coluna));
    auto h = Comando(Ctx, QStringLiteral("insert into rma_hist (id, rma_id, data_hora, usuario_id, status, descricao) "
                                         "values (gen_id(gen_rma_hist_id, 1), :rma_id, current_timestamp, :usuario_id, "
                                         ":status, :descricao)"));
    for (const TAutorizacao& a : lista) {
        u->ParamByName(QStringLiteral("status")).SetAsString(QLatin1String(V.Para));
        u->ParamByName(QStringLiteral("id")).SetAsInteger(a.Id);
        u->ExecQuery();
        h->ParamByName(QStringLiteral("rma_id")).SetAsInteger(a.Id);
        h->ParamByName(QStringLiteral("usuario_id")).SetAsInteger(UsuarioId);
        h->ParamByName(QStringLiteral("status")).SetAsString(QLatin1String(V.Para));
        h->ParamByName(QStringLiteral("descricao")).SetAsString(Format(QString::fromUtf8(V.Historico), {a.Documento}));
        h->ExecQuery();
    }
}


struct TPasso {
    const char* Coluna;  // a fixed column of this unit, never outside text
    const char* De;
    const char* Para;
    const char* Recusa;
    const char* Historico;
};

const TPasso PassoEntrada{"nota_entrada_id", "1", "2", "O RMA informado não está aguardando entrada de mercadoria",
                          "AGUARDANDO ENVIO AO FABRICANTE"};
const TPasso PassoRemessa{"nota_remessa_id", "2", "3",
                          "O RMA informado não está aguardando envio da mercadoria ao fabricante",
                          "AGUARDANDO RETORNO DO FABRICANTE"};
const TPasso PassoRetorno{"nota_retorno_id", "3", "8", "O RMA informado não está aguardando retorno da mercadoria",
                          "AGUARDANDO ENTREGA AO CLIENTE"};
const TPasso PassoSaida{"nota_saida_id", "8", "9", "O RMA informado não está Aguardando Entrega",
                        "PROCESSO CONCLUÍDO"};

struct TRMALido {
    int Id = 0;
    QString Status;
};

// The RMA by id or by number; Id 0 when there is none.
TRMALido Ler(bool PorId, int Identificador, TDBContext Ctx) {
    // Each company numbers its own RMAs.
    auto q = Comando(Ctx, PorId ? QStringLiteral("select id, status from rma where id = :chave")
                                : QStringLiteral("select id, status from rma where numero = :chave and "
                                                 "acodempresa = :empresa"));
    q->ParamByName(QStringLiteral("chave")).SetAsInteger(Identificador);
    if (!PorId) q->ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
    q->ExecQuery();
    TRMALido r;
    if (!q->Eof()) {
        r.Id = q->FieldByName(QStringLiteral("id")).AsInteger();
        r.Status = q->FieldByName(QStringLiteral("status")).AsString().trimmed();
    }
    q->Close();
    return r;
}

void InserirHistorico(TDBContext Ctx, int RmaId, int UsuarioId, const QString& Status, const QString& Texto) {
    auto h = Comando(Ctx, QStringLiteral("insert into rma_hist (id, rma_id, data_hora, usuario_id, status, descricao) "
                                         "values (gen_id(gen_rma_hist_id, 1), :rma_id, 'now', :usuario_id, :status, "
                                         ":descricao)"));
    h->ParamByName(QStringLiteral("rma_id")).SetAsInteger(RmaId);
    h->ParamByName(QStringLiteral("usuario_id")).SetAsInteger(Usuario(UsuarioId));
    h->ParamByName(QStringLiteral("status")).SetAsString(Status);
    h->ParamByName(QStringLiteral("descricao")).SetAsString(Texto);
    h->ExecQuery();
}

// The caller's transaction when it has one running (the note's), else one of
// the step's own, committed at the end.
TDBContext ContextoDoPasso(TDBContext Ctx) {
    if (!Ctx.Database) Ctx = TDBContext::Compartilhado();
    return Ctx;
}

void Avancar(const TPasso& P, bool PorId, int Identificador, TDBContext Ctx, int UsuarioId, int NotaId,
             const TDateTime* Conclusao) {
    Ctx = ContextoDoPasso(Ctx);
    const bool propria = !Ctx.Transaction->InTransaction();
    if (propria) Ctx.Transaction->StartTransaction();
    try {
        const TRMALido rma = Ler(PorId, Identificador, Ctx);
        if (!rma.Id) throw uAppCore::ERecNotFoundError(QString::fromUtf8("RMA não localizado"));
        if (rma.Status != QLatin1String(P.De)) throw EOperacaoInvalida(QString::fromUtf8(P.Recusa));
        // The status, the note and the history line stand or fall together
        // even when the caller goes on after a failure.
        TIBSavepoint ponto(*Ctx.Transaction);
        try {
            auto u = Comando(Ctx, QStringLiteral("update rma set status = :para, %1 = :nota_id%2 where id = :id and "
                                                 "status = :de")
                                      .arg(QLatin1String(P.Coluna),
                                           Conclusao ? QStringLiteral(", dh_conclusao = :conclusao") : QString()));
            u->ParamByName(QStringLiteral("para")).SetAsString(QLatin1String(P.Para));
            u->ParamByName(QStringLiteral("nota_id")).SetAsInteger(NotaId);
            if (Conclusao) u->ParamByName(QStringLiteral("conclusao")).SetAsDateTime(*Conclusao);
            u->ParamByName(QStringLiteral("id")).SetAsInteger(rma.Id);
            u->ParamByName(QStringLiteral("de")).SetAsString(QLatin1String(P.De));
            u->ExecQuery();
            // Another station moved it between the read and the write.
            if (u->RowsAffected() != 1) throw EOperacaoInvalida(QString::fromUtf8(P.Recusa));
            InserirHistorico(Ctx, rma.Id, UsuarioId, QLatin1String(P.Para), QString::fromUtf8(P.Historico));
            ponto.Release();
        } catch (const EOperacaoInvalida&) {
            ponto.Rollback();
            throw;
        } catch (const Exception& E) {
            ponto.Rollback();
            throw EOperacaoInvalida(Format(QString::fromUtf8("Não foi possível mudar o status do RMA para \"%s\": %s. "
                                                             "O RMA continua em \"%s\"."),
                                           {TRMA::DescricaoStatus(QLatin1String(P.Para)), E.Message(),
                                            TRMA::DescricaoStatus(rma.Status)}));
        }
        if (propria) Ctx.Transaction->Commit();
    } catch (...) {
        if (propria && Ctx.Transaction->InTransaction()) Ctx.Transaction->Rollback();
        throw;
    }
}

}  // namespace dmRMA_impl

using namespace dmRMA_impl;

void TRMA::DesvincularNotaSaida(int NotaId, int UsuarioId, TDBContext Ctx) { Desvincular(Saida, NotaId, UsuarioId, Ctx); }

void TRMA::DesvincularNotaRetorno(int NotaId, int UsuarioId, TDBContext Ctx) {
    Desvincular(Retorno, NotaId, UsuarioId, Ctx);
}

void TRMA::DesvincularNotaRemessa(int NotaId, int UsuarioId, TDBContext Ctx) {
    Desvincular(Remessa, NotaId, UsuarioId, Ctx);
}

void TRMA::DesvincularNotaEntrada(int NotaId, int UsuarioId, TDBContext Ctx) {
    Desvincular(Entrada, NotaId, UsuarioId, Ctx);
}

QString TRMA::DescricaoStatus(const QString& Status) {
    static const char* const Nomes[][2] = {{"1", "Ag. Entrada de Mercadoria"}, {"2", "Ag. Envio p/ Fabricante"},
                                           {"3", "Ag. Retorno do Fabricante"}, {"8", "Ag. Entrega ao Cliente"},
                                           {"9", "Concluído"},                 {"C", "Cancelado"}};
    for (const auto& n : Nomes)
        if (Status.trimmed() == QLatin1String(n[0])) return QString::fromUtf8(n[1]);
    return QString();
}

QString TRMA::DescricaoFinalidade(const QString& Finalidade) {
    const QString f = Finalidade.trimmed();
    if (f == QLatin1String("1")) return QStringLiteral("Troca");
    if (f == QLatin1String("2")) return QStringLiteral("Conserto");
    if (f == QLatin1String("3")) return QString::fromUtf8("Devolução");
    return QStringLiteral("Vazio");
}

void TRMA::RegistrarHistorico(bool PorId, int Identificador, TDBContext Ctx, int UsuarioId, const QString& Status,
                              const QString& Observacoes) {
    Ctx = ContextoDoPasso(Ctx);
    const TRMALido rma = Ler(PorId, Identificador, Ctx);
    if (!rma.Id) throw uAppCore::ERecNotFoundError(QString::fromUtf8("RMA não encontrado"));
    InserirHistorico(Ctx, rma.Id, UsuarioId, Status.trimmed().isEmpty() ? rma.Status : Status, Observacoes);
}

void TRMA::RegistrarNotaEntrada(bool PorId, int Identificador, TDBContext Ctx, int UsuarioId, int NotaId) {
    Avancar(PassoEntrada, PorId, Identificador, Ctx, UsuarioId, NotaId, nullptr);
}

void TRMA::RegistrarNotaRemessa(bool PorId, int Identificador, TDBContext Ctx, int UsuarioId, int NotaId) {
    Avancar(PassoRemessa, PorId, Identificador, Ctx, UsuarioId, NotaId, nullptr);
}

void TRMA::RegistrarNotaRetorno(bool PorId, int Identificador, TDBContext Ctx, int UsuarioId, int NotaId) {
    Avancar(PassoRetorno, PorId, Identificador, Ctx, UsuarioId, NotaId, nullptr);
}

void TRMA::RegistrarNotaSaida(bool PorId, int Identificador, TDBContext Ctx, TDateTime DataConclusao, int UsuarioId,
                              int NotaId) {
    Avancar(PassoSaida, PorId, Identificador, Ctx, UsuarioId, NotaId, &DataConclusao);
}

// ---- The registry's object ------------------------------------------------

#include <dmClientes.h>
#include <dmEmpresas.h>
#include <dmSequencias.h>
#include <uAppCore.h>
#include <uAppCoreCampos.h>
#include <uAppCoreValidadores.h>
#include <uEventos.h>
#include <uSQLNegocio.h>

namespace dmRMA_cadastro {

// The working query: the RMA's own columns, then what the screens show of
// its reason, product, customer and notes.
const char* const Colunas =
    "r.*, r.id rma_id, m.codigo cod_motivo, m.descricao descr_motivo, p.areferencia ref_produto, "
    "p.acodbarras cod_barras_produto, p.adescricao descr_produto, "
    "cast(case r.status when '1' then 'Ag. Entrada de Mercadoria' when '2' then 'Ag. Envio p/ Fabricante' "
    "when '3' then 'Ag. Retorno do Fabricante' when '8' then 'Ag. Entrega ao Cliente' when '9' then 'Concluído' "
    "when 'C' then 'Cancelado' end as varchar(30)) descr_status, "
    "cast(case r.finalidade when '1' then 'Troca' when '2' then 'Conserto' when '3' then 'Devolução' end as "
    "varchar(20)) descr_finalidade, "
    "coalesce(nullif(c.acgc, ''), c.acpf) cpf_cnpj, c.anome nome_cliente, "
    "n_vda.documento num_doc_venda, n_vda.modelo modelo_venda, n_vda.serie serie_venda, "
    "n_ent.documento num_doc_entrada, n_ent.chave_acesso chave_acesso_entrada, n_ent.modelo modelo_entrada, "
    "n_ent.serie serie_entrada, n_ent.dvenda data_entrada, "
    "n_rem.documento num_doc_remessa, n_rem.chave_acesso chave_acesso_remessa, n_rem.modelo modelo_remessa, "
    "n_rem.serie serie_remessa, n_rem.dvenda data_remessa, "
    "n_ret.documento num_doc_retorno, n_ret.chave_acesso chave_acesso_retorno, n_ret.modelo modelo_retorno, "
    "n_ret.serie serie_retorno, n_ret.dvenda data_retorno, "
    "n_sai.documento num_doc_saida, n_sai.chave_acesso chave_acesso_saida, n_sai.modelo modelo_saida, "
    "n_sai.serie serie_saida, n_sai.dvenda data_saida";

const char* const Tabelas =
    "rma r left join cliente c on (r.cliente_id = c.acodcliente) left join produtos p on (r.acodproduto = "
    "p.acodproduto and p.acodempresa = r.acodempresa) left join rma_motivos m on (r.motivo_id = m.id) "
    "left join notas n_vda on (r.nota_venda_id = n_vda.id) left join notas n_ent on (r.nota_entrada_id = n_ent.id) "
    "left join notas n_rem on (r.nota_remessa_id = n_rem.id) left join notas n_ret on (r.nota_retorno_id = "
    "n_ret.id) left join notas n_sai on (r.nota_saida_id = n_sai.id)";

// A note's role: its key column in the query, its id column, its looked-up
// columns' ending and the refusal when its key names no note.
struct TPapelNota {
    const char* Chave;
    const char* Id;
    const char* Sufixo;
    const char* NaoLocalizada;
};

const TPapelNota Papeis[] = {
    {"chave_acesso_entrada", "nota_entrada_id", "entrada", "Nota de entrada não localizada"},
    {"chave_acesso_remessa", "nota_remessa_id", "remessa", "Nota de remessa não localizada"},
    {"chave_acesso_retorno", "nota_retorno_id", "retorno", "Nota de retorno não localizada"},
    {"chave_acesso_saida", "nota_saida_id", "saida", "Nota de saída não localizada"},
};

const TPapelNota* PapelPorColuna(const QString& Coluna) {
    for (const TPapelNota& p : Papeis)
        if (Coluna.compare(QLatin1String(p.Chave), Qt::CaseInsensitive) == 0 ||
            Coluna.compare(QLatin1String(p.Id), Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

[[noreturn]] void Recusar(const QString& Mensagem) { throw uAppCore::EValidationError(Mensagem); }

QString Vazio(const QString& Valor) { return Valor.trimmed().isEmpty() ? QStringLiteral("Vazio") : Valor.trimmed(); }

// The content whose changes the history tells, in its order.
const char* const Conteudo[] = {"cliente_id",   "nome_cliente",         "finalidade",   "cod_motivo",
                                "descr_motivo", "num_rma_fabricante",   "acodproduto",  "descr_produto",
                                "num_serie",    "chave_acesso_venda",   "chave_acesso_entrada",
                                "chave_acesso_remessa", "chave_acesso_retorno", "chave_acesso_saida"};

}  // namespace dmRMA_cadastro

TRMA::TRMA(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    using namespace dmRMA_cadastro;
    qryDados.Campos = QString::fromUtf8(Colunas);
    qryDados.Tabelas = QLatin1String(Tabelas);
    qryDados.SQL().SetText(QStringLiteral("select %1 from %2 where r.id is null").arg(qryDados.Campos, qryDados.Tabelas));
    DefinirAtualizacao(IBUpdateSQL1, QStringLiteral("RMA"),
                       QStringLiteral("ID NUMERO ACODEMPRESA DH_ABERTURA DH_CONCLUSAO STATUS FINALIDADE MOTIVO_ID "
                                      "CLIENTE_ID ACODPRODUTO NUM_SERIE NUM_RMA_FABRICANTE DESCRICAO "
                                      "CHAVE_ACESSO_VENDA DT_EMISSAO_VENDA NOTA_VENDA_ID NOTA_ENTRADA_ID "
                                      "NOTA_REMESSA_ID NOTA_RETORNO_ID NOTA_SAIDA_ID")
                           .split(u' '),
                       QStringLiteral("ID"));
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.OnNewRecord = [this](TDataSet& D) { qryDadosNewRecord(D); };
    qryDados.BeforeEdit = [this](TDataSet& D) { qryDadosBeforeEdit(D); };
    qryDados.BeforePost = [this](TDataSet& D) { qryDadosBeforePost(D); };
    qryDados.BeforeDelete = [this](TDataSet& D) { qryDadosBeforeDelete(D); };
}

TRMA::~TRMA() {
    qryDados.AfterOpen = nullptr;
    qryDados.OnNewRecord = nullptr;
    qryDados.BeforeEdit = nullptr;
    qryDados.BeforePost = nullptr;
    qryDados.BeforeDelete = nullptr;
}

bool TRMA::FindByKey(const QVariant& Key) {
    qryDados.SetCachedUpdates(true);
    const QString texto = VarToStr(Key).trimmed();
    bool ok = false;
    const int id = texto.toInt(&ok);
    if (texto.isEmpty() || !ok) return AbrirComCondicoes({QStringLiteral("r.id is null")});
    return AbrirComCondicoes({QStringLiteral("r.id = :id")}, {{QStringLiteral("id"), id}});
}

bool TRMA::FindByNumero(const QVariant& Numero) {
    qryDados.SetCachedUpdates(true);
    const QString texto = VarToStr(Numero).trimmed();
    bool ok = false;
    const int numero = texto.toInt(&ok);
    if (texto.isEmpty() || !ok || numero < 0) return AbrirComCondicoes({QStringLiteral("r.id is null")});
    return AbrirComCondicoes({QStringLiteral("r.numero = :numero"), QStringLiteral("r.acodempresa = :empresa")},
                             {{QStringLiteral("numero"), numero}, {QStringLiteral("empresa"), CodigoEmpresaAtual()}});
}

bool TRMA::FindAll(const QString& Ordem, int Opcoes) {
    Q_UNUSED(Opcoes);
    qryDados.SetCachedUpdates(true);
    qryDados.Ordem = Ordem;
    return AbrirComCondicoes({QStringLiteral("r.acodempresa = :empresa")},
                             {{QStringLiteral("empresa"), CodigoEmpresaAtual()}});
}

bool TRMA::CheckExist(const QVariant& Numero) {
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("select count(*) from rma where numero = :numero and acodempresa = :empresa"));
    q->ParamByName(QStringLiteral("numero")).SetAsInteger(VarToInt(Numero));
    q->ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    return q->Fields()[0].AsInteger() > 0;
}

int TRMA::GetId() { return FieldByName(QStringLiteral("id")).AsInteger(); }
int TRMA::GetNumero() { return FieldByName(QStringLiteral("numero")).AsInteger(); }
QString TRMA::GetStatus() { return FieldByName(QStringLiteral("status")).AsString().trimmed(); }
int TRMA::GetClienteId() { return FieldByName(QStringLiteral("cliente_id")).AsInteger(); }
QString TRMA::GetChaveAcessoVenda() { return FieldByName(QStringLiteral("chave_acesso_venda")).AsString(); }
QVariant TRMA::GetNotaVendaId() { return FieldByName(QStringLiteral("nota_venda_id")).Value(); }
QVariant TRMA::GetNotaEntradaId() { return FieldByName(QStringLiteral("nota_entrada_id")).Value(); }
QVariant TRMA::GetNotaRemessaId() { return FieldByName(QStringLiteral("nota_remessa_id")).Value(); }
QVariant TRMA::GetNotaRetornoId() { return FieldByName(QStringLiteral("nota_retorno_id")).Value(); }
QVariant TRMA::GetNotaSaidaId() { return FieldByName(QStringLiteral("nota_saida_id")).Value(); }

namespace dmRMA_cadastro {

void Escrever(TDataSet& D, const char* Campo, const QVariant& Valor) {
    if (D.State() == dsBrowse) D.Edit();
    D.FieldByName(QLatin1String(Campo)).SetValue(Valor);
}

}  // namespace dmRMA_cadastro

void TRMA::SetCodMotivo(const QVariant& Codigo) { dmRMA_cadastro::Escrever(qryDados, "cod_motivo", Codigo); }
void TRMA::SetCodProduto(const QString& Codigo) { dmRMA_cadastro::Escrever(qryDados, "acodproduto", Codigo); }
void TRMA::SetChaveAcessoVenda(const QString& C) { dmRMA_cadastro::Escrever(qryDados, "chave_acesso_venda", C); }
void TRMA::SetChaveAcessoEntrada(const QString& C) { dmRMA_cadastro::Escrever(qryDados, "chave_acesso_entrada", C); }
void TRMA::SetChaveAcessoRemessa(const QString& C) { dmRMA_cadastro::Escrever(qryDados, "chave_acesso_remessa", C); }
void TRMA::SetChaveAcessoRetorno(const QString& C) { dmRMA_cadastro::Escrever(qryDados, "chave_acesso_retorno", C); }
void TRMA::SetChaveAcessoSaida(const QString& C) { dmRMA_cadastro::Escrever(qryDados, "chave_acesso_saida", C); }
void TRMA::SetCpfCnpj(const QString& C) { dmRMA_cadastro::Escrever(qryDados, "cpf_cnpj", C); }

QString TRMA::Texto(const char* Campo) { return qryDados.FieldByName(QLatin1String(Campo)).AsString().trimmed(); }

void TRMA::Ligar(const char* Campo, void (TRMA::*Reacao)(TField&)) {
    if (TField* f = qryDados.FindField(QLatin1String(Campo))) {
        f->SetReadOnly(false);
        f->OnChange = [this, Reacao](TField& F) {
            if (FReagindo) return;
            FReagindo = true;
            try {
                (this->*Reacao)(F);
            } catch (...) {
                FReagindo = false;
                throw;
            }
            FReagindo = false;
        };
    }
}

void TRMA::qryDadosAfterOpen(TDataSet& DataSet) {
    for (const auto& campo : DataSet.Fields()) {
        campo->SetRequired(false);
        campo->SetReadOnly(false);
    }
    const auto formato = [&DataSet](const char* Campo, const char* Formato) {
        if (TField* f = DataSet.FindField(QLatin1String(Campo))) f->SetDisplayFormat(QLatin1String(Formato));
    };
    formato("numero", "0000000000");
    formato("cod_motivo", "00000");
    formato("dh_abertura", "dd/mm/yyyy hh:nn:ss");
    formato("dh_conclusao", "dd/mm/yyyy hh:nn:ss");
    formato("dt_emissao_venda", "dd/mm/yyyy");
    for (const char* c : {"data_entrada", "data_remessa", "data_retorno", "data_saida"}) formato(c, "dd/mm/yyyy");
    Ligar("chave_acesso_venda", &TRMA::ChaveVendaAlterada);
    for (const auto& p : dmRMA_cadastro::Papeis) {
        Ligar(p.Chave, &TRMA::ChaveNotaAlterada);
        Ligar(p.Id, &TRMA::NotaAlterada);
    }
    Ligar("nota_venda_id", &TRMA::NotaAlterada);
    Ligar("cod_motivo", &TRMA::CodMotivoAlterado);
    Ligar("motivo_id", &TRMA::MotivoIdAlterado);
    Ligar("acodproduto", &TRMA::ProdutoAlterado);
    Ligar("cpf_cnpj", &TRMA::CpfCnpjAlterado);
}

void TRMA::qryDadosNewRecord(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    DataSet.FieldByName(QStringLiteral("dh_abertura")).SetAsDateTime(Now());
    DataSet.FieldByName(QStringLiteral("status")).SetAsString(QStringLiteral("1"));
    DataSet.FieldByName(QStringLiteral("finalidade")).SetAsString(QStringLiteral("1"));
    FAntes.clear();
}

void TRMA::qryDadosBeforeEdit(TDataSet& DataSet) {
    FAntes.clear();
    for (const char* c : dmRMA_cadastro::Conteudo)
        FAntes.insert(QLatin1String(c), DataSet.FieldByName(QLatin1String(c)).AsString().trimmed());
}

// The sale's key: a note of the database links it; a key of the company for
// a document not in the database fills what the key says, and such an RMA
// is refused on saving until its note is there.
void TRMA::ChaveVendaAlterada(TField& Campo) {
    TDataSet& d = *Campo.DataSet();
    const QString chave = Campo.AsString().trimmed();
    const auto limpar = [&d] {
        for (const char* c : {"nota_venda_id", "num_doc_venda", "serie_venda", "modelo_venda"})
            d.FieldByName(QLatin1String(c)).Clear();
    };
    if (chave.isEmpty()) {
        limpar();
        return;
    }
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("select id, documento, serie, modelo, dvenda from notas where chave_acesso = "
                                       ":chave_acesso"));
    q->ParamByName(QStringLiteral("chave_acesso")).SetAsString(chave);
    q->Open();
    if (!q->IsEmpty()) {
        d.FieldByName(QStringLiteral("nota_venda_id")).SetAsInteger(q->Fields()[0].AsInteger());
        d.FieldByName(QStringLiteral("num_doc_venda")).SetValue(q->Fields()[1].Value());
        d.FieldByName(QStringLiteral("serie_venda")).SetValue(q->Fields()[2].Value());
        d.FieldByName(QStringLiteral("modelo_venda")).SetValue(q->Fields()[3].Value());
        d.FieldByName(QStringLiteral("dt_emissao_venda")).SetValue(q->Fields()[4].Value());
        return;
    }
    IConsultaPtr e = NovaConsultaNoContexto();
    e->GetSQL().SetText(QStringLiteral("select acgc from cademp where acodemp = :empresa"));
    e->ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
    e->Open();
    QString cnpj = e->IsEmpty() ? QString() : e->Fields()[0].AsString();
    cnpj.remove(QRegularExpression(QStringLiteral("\\D")));
    limpar();
    if (chave.size() != 44 || chave.mid(6, 14) != cnpj)
        dmRMA_cadastro::Recusar(QString::fromUtf8("O documento informado não foi emitido pela empresa"));
    const QString modelo = chave.mid(20, 2);
    if (modelo != QLatin1String("55") && modelo != QLatin1String("59") && modelo != QLatin1String("65"))
        dmRMA_cadastro::Recusar(QStringLiteral("Modelo de documento inexistente"));
    const bool sat = modelo == QLatin1String("59");
    d.FieldByName(QStringLiteral("num_doc_venda")).SetAsString(sat ? chave.mid(31, 6) : chave.mid(25, 9));
    d.FieldByName(QStringLiteral("serie_venda")).SetAsString(sat ? chave.mid(22, 9) : chave.mid(22, 3));
    d.FieldByName(QStringLiteral("modelo_venda")).SetAsString(modelo);
}

void TRMA::ChaveNotaAlterada(TField& Campo) {
    const dmRMA_cadastro::TPapelNota* p = dmRMA_cadastro::PapelPorColuna(Campo.FieldName());
    if (!p) return;
    TDataSet& d = *Campo.DataSet();
    const QString chave = Campo.AsString().trimmed();
    TField& id = d.FieldByName(QLatin1String(p->Id));
    if (chave.isEmpty()) {
        id.Clear();
        FReagindo = false;
        NotaAlterada(id);
        return;
    }
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("select id from notas where chave_acesso = :chave_acesso"));
    q->ParamByName(QStringLiteral("chave_acesso")).SetAsString(chave);
    q->Open();
    if (q->IsEmpty()) {
        id.Clear();
        NotaAlterada(id);
        dmRMA_cadastro::Recusar(QString::fromUtf8(p->NaoLocalizada));
    }
    id.SetAsInteger(q->Fields()[0].AsInteger());
    NotaAlterada(id);
}

void TRMA::NotaAlterada(TField& Campo) {
    TDataSet& d = *Campo.DataSet();
    const dmRMA_cadastro::TPapelNota* p = dmRMA_cadastro::PapelPorColuna(Campo.FieldName());
    const QString sufixo = p ? QLatin1String(p->Sufixo) : QStringLiteral("venda");
    QStringList colunas = {QStringLiteral("num_doc_") + sufixo, QStringLiteral("serie_") + sufixo,
                           QStringLiteral("modelo_") + sufixo};
    colunas << (p ? QStringLiteral("data_") + sufixo : QStringLiteral("dt_emissao_venda"));
    if (Campo.IsNull()) {
        for (const QString& c : colunas) d.FieldByName(c).Clear();
        return;
    }
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("select documento, serie, modelo, dvenda from notas where id = :id"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(Campo.AsInteger());
    q->Open();
    if (q->IsEmpty()) {
        for (const QString& c : colunas) d.FieldByName(c).Clear();
        dmRMA_cadastro::Recusar(p ? QString::fromUtf8(p->NaoLocalizada) : QString::fromUtf8("Nota de venda não localizada"));
    }
    for (int i = 0; i < colunas.size(); ++i) d.FieldByName(colunas[i]).SetValue(q->Fields()[i].Value());
}

void TRMA::CodMotivoAlterado(TField& Campo) {
    TDataSet& d = *Campo.DataSet();
    if (Campo.AsString().trimmed().isEmpty()) {
        d.FieldByName(QStringLiteral("motivo_id")).Clear();
        d.FieldByName(QStringLiteral("descr_motivo")).Clear();
        return;
    }
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("select id, descricao from rma_motivos where codigo = :codigo"));
    q->ParamByName(QStringLiteral("codigo")).SetAsInteger(Campo.AsInteger());
    q->Open();
    if (q->IsEmpty()) {
        d.FieldByName(QStringLiteral("descr_motivo")).Clear();
        dmRMA_cadastro::Recusar(QStringLiteral("Motivo não cadastrado"));
    }
    d.FieldByName(QStringLiteral("motivo_id")).SetAsInteger(q->Fields()[0].AsInteger());
    d.FieldByName(QStringLiteral("descr_motivo")).SetValue(q->Fields()[1].Value());
}

void TRMA::MotivoIdAlterado(TField& Campo) {
    TDataSet& d = *Campo.DataSet();
    if (Campo.IsNull()) {
        d.FieldByName(QStringLiteral("descr_motivo")).Clear();
        return;
    }
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("select codigo, descricao from rma_motivos where id = :id"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(Campo.AsInteger());
    q->Open();
    if (q->IsEmpty()) {
        d.FieldByName(QStringLiteral("descr_motivo")).Clear();
        dmRMA_cadastro::Recusar(QStringLiteral("Motivo não cadastrado"));
    }
    d.FieldByName(QStringLiteral("cod_motivo")).SetValue(q->Fields()[0].Value());
    d.FieldByName(QStringLiteral("descr_motivo")).SetValue(q->Fields()[1].Value());
}

void TRMA::ProdutoAlterado(TField& Campo) {
    TDataSet& d = *Campo.DataSet();
    const auto limpar = [&d] {
        for (const char* c : {"descr_produto", "ref_produto", "cod_barras_produto"}) d.FieldByName(QLatin1String(c)).Clear();
    };
    const QString codigo = Campo.AsString().trimmed();
    if (codigo.isEmpty()) {
        limpar();
        return;
    }
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("select adescricao, areferencia, acodbarras from produtos where acodproduto = "
                                       ":acodproduto and acodempresa = :empresa"));
    q->ParamByName(QStringLiteral("acodproduto")).SetAsString(codigo);
    q->ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    if (q->IsEmpty()) {
        limpar();
        dmRMA_cadastro::Recusar(QStringLiteral("Produto não cadastrado"));
    }
    d.FieldByName(QStringLiteral("descr_produto")).SetValue(q->Fields()[0].Value());
    d.FieldByName(QStringLiteral("ref_produto")).SetValue(q->Fields()[1].Value());
    d.FieldByName(QStringLiteral("cod_barras_produto")).SetValue(q->Fields()[2].Value());
    ValidarProdutoNoDocumento();
}

void TRMA::ValidarProdutoNoDocumento() {
    const QString chave = Texto("chave_acesso_venda");
    if (chave.isEmpty()) dmRMA_cadastro::Recusar(QStringLiteral("Informe o documento de venda e tente novamente!"));
    if (qryDados.FieldByName(QStringLiteral("nota_venda_id")).IsNull()) return;
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("select count(*) from notas n inner join notas_items ni on (n.id = ni.nota_id) "
                                       "where ni.acodproduto = :acodproduto and n.chave_acesso = :chave_acesso"));
    q->ParamByName(QStringLiteral("acodproduto")).SetAsString(Texto("acodproduto"));
    q->ParamByName(QStringLiteral("chave_acesso")).SetAsString(chave);
    q->Open();
    if (q->Fields()[0].AsInteger() == 0)
        dmRMA_cadastro::Recusar(QString::fromUtf8(
            "O produto informado não consta no documento de venda vinculado. Verifique e tente novamente"));
}

// The customer by its CPF or CNPJ, digits only, within the current company.
void TRMA::CpfCnpjAlterado(TField& Campo) {
    TDataSet& d = *Campo.DataSet();
    QString numero = Campo.AsString();
    numero.remove(QRegularExpression(QStringLiteral("\\D")));
    const auto limpar = [&d] {
        d.FieldByName(QStringLiteral("cliente_id")).Clear();
        d.FieldByName(QStringLiteral("nome_cliente")).Clear();
    };
    if (numero.isEmpty()) {
        limpar();
        return;
    }
    if (numero.size() == 11)
        TCPF::Validar(numero, true);
    else if (numero.size() == 14)
        TCNPJ::Validar(numero, true);
    else {
        limpar();
        dmRMA_cadastro::Recusar(QStringLiteral("Informe um CPF ou CNPJ válido e tente novamente"));
    }
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(numero.size() == 11
                            ? QStringLiteral("select acodcliente, anome from cliente where acpf = :n and acodempresa = "
                                             ":empresa")
                            : QStringLiteral("select acodcliente, anome from cliente where acgc = :n and acodempresa = "
                                             ":empresa"));
    q->ParamByName(QStringLiteral("n")).SetAsString(numero);
    q->ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    if (q->IsEmpty()) {
        limpar();
        dmRMA_cadastro::Recusar(QStringLiteral("Cliente não cadastrado"));
    }
    d.FieldByName(QStringLiteral("cliente_id")).SetAsInteger(q->Fields()[0].AsInteger());
    d.FieldByName(QStringLiteral("nome_cliente")).SetValue(q->Fields()[1].Value());
}

void TRMA::qryDadosBeforePost(TDataSet& DataSet) {
    using dmRMA_cadastro::Recusar;
    const auto vazio = [&DataSet](const char* c) { return DataSet.FieldByName(QLatin1String(c)).AsString().trimmed().isEmpty(); };
    if (DataSet.FieldByName(QStringLiteral("descricao")).AsString().trimmed().size() < TamanhoMinimoDescricao)
        Recusar(Format(QString::fromUtf8("Informe uma descrição com no mínimo %d caracteres e tente novamente"),
                       {TamanhoMinimoDescricao}));
    if (vazio("dh_abertura")) Recusar(QStringLiteral("Informe a data da abertura e tente novamente"));
    if (vazio("acodproduto")) Recusar(QString::fromUtf8("Informe o código do produto e tente novamente"));
    if (vazio("nota_venda_id")) Recusar(QStringLiteral("Informe a nota/cupom de venda e tente novamente"));
    if (vazio("finalidade")) Recusar(QStringLiteral("Informe a finalidade e tente novamente"));
    if (vazio("status")) Recusar(QStringLiteral("Informe o status e tente novamente"));
    if (vazio("motivo_id")) Recusar(QStringLiteral("Informe o motivo e tente novamente"));
    if (vazio("cpf_cnpj") || vazio("cliente_id")) Recusar(QString::fromUtf8("Informe um CPF/CNPJ válido e tente novamente"));
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("select n.acodcliente from notas n where n.chave_acesso = :chave_acesso"));
    q->ParamByName(QStringLiteral("chave_acesso")).SetAsString(Texto("chave_acesso_venda"));
    q->Open();
    if (!q->IsEmpty() && !q->Fields()[0].IsNull() && q->Fields()[0].AsInteger() != GetClienteId())
        Recusar(QString::fromUtf8("O cliente informado não é o mesmo do documento de venda vinculado. Verifique e "
                                  "tente novamente"));
    ValidarProdutoNoDocumento();
    FIncluindo = DataSet.State() == dsInsert;
    if (!FIncluindo) return;
    IConsultaPtr g = NovaConsultaNoContexto();
    g->GetSQL().SetText(QStringLiteral("select gen_id(gen_rma_id, 1) from rdb$database"));
    g->Open();
    DataSet.FieldByName(QStringLiteral("id")).SetAsInteger(g->Fields()[0].AsInteger());
    if (DataSet.FieldByName(QStringLiteral("numero")).IsNull()) {
        TSequencias seq(*Ctx.Database, *Ctx.Transaction);
        DataSet.FieldByName(QStringLiteral("numero"))
            .SetAsInteger(seq.ProximoValorSequencia(QStringLiteral("RMA"), CodigoEmpresaAtual(), 1));
    }
    DataSet.FieldByName(QStringLiteral("dh_abertura")).SetAsDateTime(Now());
}

// The row is written by the base; its history line follows in the same
// transaction: every datum of a new RMA, every change of an edited one.
void TRMA::qryDadosAfterPost(TDataSet& DataSet) {
    TDataSetBizObj::qryDadosAfterPost(DataSet);
    using dmRMA_cadastro::Vazio;
    const auto t = [this](const char* c) { return Texto(c); };
    QStringList linhas;
    if (FIncluindo) {
        linhas << QStringLiteral("CADASTRO DE RMA INICIADO EM: %1")
                      .arg(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"),
                                          DataSet.FieldByName(QStringLiteral("dh_abertura")).AsDateTime()));
        linhas << Format(QStringLiteral("CLIENTE: %.6d-%s"), {GetClienteId(), Vazio(t("nome_cliente"))});
        linhas << QStringLiteral("FINALIDADE: %1").arg(DescricaoFinalidade(t("finalidade")));
        linhas << Format(QStringLiteral("MOTIVO: %.3d-%s"),
                         {DataSet.FieldByName(QStringLiteral("cod_motivo")).AsInteger(), Vazio(t("descr_motivo"))});
        if (!t("num_rma_fabricante").isEmpty()) linhas << QStringLiteral("No. RMA FABRICANTE: %1").arg(t("num_rma_fabricante"));
        linhas << QString::fromUtf8("PRODUTO: %1-%2, No. SÉRIE: %3")
                      .arg(Vazio(t("acodproduto")), Vazio(t("descr_produto")), Vazio(t("num_serie")));
        if (!t("chave_acesso_venda").isEmpty())
            linhas << QStringLiteral("DOC. VENDA --> NUMERO: %1, CHAVE ACESSO: %2, MODELO: %3, SERIE: %4, DATA: %5")
                          .arg(Vazio(t("num_doc_venda")), t("chave_acesso_venda"), Vazio(t("modelo_venda")),
                               Vazio(t("serie_venda")), Vazio(t("dt_emissao_venda")));
    } else {
        const auto mudou = [&](const char* c) { return FAntes.contains(QLatin1String(c)) && FAntes.value(QLatin1String(c)) != t(c); };
        const auto ant = [&](const char* c) { return Vazio(FAntes.value(QLatin1String(c))); };
        if (mudou("cliente_id"))
            linhas << QStringLiteral("CLIENTE ALTERADO - De: %1-%2, Para: %3-%4")
                          .arg(ant("cliente_id"), ant("nome_cliente"), Vazio(t("cliente_id")), Vazio(t("nome_cliente")));
        if (mudou("finalidade"))
            linhas << QStringLiteral("FINALIDADE ALTERADA - De: %1 Para: %2")
                          .arg(DescricaoFinalidade(FAntes.value(QStringLiteral("finalidade"))),
                               DescricaoFinalidade(t("finalidade")));
        if (mudou("cod_motivo"))
            linhas << QStringLiteral("MOTIVO ALTERADO - De: %1-%2 Para: %3-%4")
                          .arg(ant("cod_motivo"), ant("descr_motivo"), Vazio(t("cod_motivo")), Vazio(t("descr_motivo")));
        if (mudou("num_rma_fabricante"))
            linhas << QStringLiteral("No. RMA FABRICANTE ALTERADO - De: %1 Para: %2")
                          .arg(ant("num_rma_fabricante"), Vazio(t("num_rma_fabricante")));
        if (mudou("acodproduto"))
            linhas << QStringLiteral("PRODUTO ALTERADO - De: %1-%2 Para: %3-%4")
                          .arg(ant("acodproduto"), ant("descr_produto"), Vazio(t("acodproduto")), Vazio(t("descr_produto")));
        if (mudou("num_serie"))
            linhas << QString::fromUtf8("No. SÉRIE DO PRODUTO ALTERADO - De: %1 Para: %2")
                          .arg(ant("num_serie"), Vazio(t("num_serie")));
        const char* const docs[][2] = {{"chave_acesso_venda", "DOC. VENDA"},     {"chave_acesso_entrada", "DOC. ENTRADA"},
                                       {"chave_acesso_remessa", "DOC. REMESSA"}, {"chave_acesso_retorno", "DOC. RETORNO"},
                                       {"chave_acesso_saida", "DOC. SAÍDA"}};
        for (const auto& d : docs)
            if (mudou(d[0]))
                linhas << QString::fromUtf8("%1 ALTERADO - De: %2 Para: %3").arg(QString::fromUtf8(d[1]), ant(d[0]), Vazio(t(d[0])));
    }
    FIncluindo = false;
    FAntes.clear();
    if (linhas.isEmpty()) return;
    dmRMA_impl::InserirHistorico(Ctx, GetId(), -1, GetStatus(), (linhas.join(QStringLiteral("\r\n"))).toUpper());
}

void TRMA::qryDadosBeforeDelete(TDataSet& DataSet) {
    const QString texto = Format(QString::fromUtf8("RMA excluído: %.6d, Cliente: %.5d-%s, Data Abertura: %s, Produto: %s-%s"),
                                 {GetNumero(), GetClienteId(), Texto("nome_cliente"),
                                  FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"),
                                                 DataSet.FieldByName(QStringLiteral("dh_abertura")).AsDateTime()),
                                  Texto("acodproduto"), Texto("descr_produto")});
    auto h = dmRMA_impl::Comando(Ctx, QStringLiteral("delete from rma_hist where rma_id = :id"));
    h->ParamByName(QStringLiteral("id")).SetAsInteger(GetId());
    h->ExecQuery();
    const int estacao = TSysEventLogger::IdEstacao ? TSysEventLogger::IdEstacao() : 0;
    TSysEventLogger(*Ctx.Database, *Ctx.Transaction).RegistrarEvento(3, texto, dmRMA_impl::Usuario(-1), estacao);
}

QStringList TRMA::Historico() {
    QStringList l;
    if (!qryDados.Active() || qryDados.IsEmpty() || GetId() == 0) return l;
    auto q = dmRMA_impl::Comando(Ctx, QStringLiteral("select h.data_hora, h.status, coalesce(u.anomeusuario, ''), "
                                                     "h.descricao from rma_hist h left join usuarios u on "
                                                     "(h.usuario_id = u.acodusuario) where h.rma_id = :id order by "
                                                     "h.data_hora, h.id"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(GetId());
    for (q->ExecQuery(); !q->Eof(); q->Next())
        l << QStringLiteral("%1|%2|%3|%4")
                 .arg(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), q->Fields()[0].AsDateTime()),
                      DescricaoStatus(q->Fields()[1].AsString()), q->Fields()[2].AsString(), q->Fields()[3].AsString());
    return l;
}
