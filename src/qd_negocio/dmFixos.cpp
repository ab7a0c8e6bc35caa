#include "dmFixos.h"

#include "dmAgentesCobranca.h"
#include "dmContas.h"
#include "dmContasContabeis.h"
#include "dmContasPagar.h"
#include "dmContasReceber.h"
#include "dmEmpresas.h"
#include "dmFeriados.h"
#include "uSQLNegocio.h"

#include <DateUtils.h>
#include <Dinheiro.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <ztDBUtils.h>

namespace dmFixos_impl {

int CodigoUsuarioLogado() {
    const QVariant Codigo = UsuarioLogado ? UsuarioLogado->GetCodigo() : QVariant();
    return VarIsNull(Codigo) ? 0 : VarToInt(Codigo);
}

bool PersonalizacaoContabil() { return Config && Config->GetCodCliente() == 4; }

// A look-up through the object's transaction; Null when no row came.
QVariant PrimeiroValor(IConsulta& Q, const QString& Sql, const QVariantMap& Parametros) {
    Q.GetSQL().SetText(Sql);
    for (auto it = Parametros.cbegin(); it != Parametros.cend(); ++it) Q.ParamByName(it.key()).SetValue(*it);
    Q.Open();
    const QVariant Valor = Q.IsEmpty() ? QVariant() : Q.Fields()[0].Value();
    Q.Close();
    return Valor;
}

struct TDescricao {
    const char* Campo;
    const char* Destino;
    const char* Sql;
    const char* Mensagem;
};

// The descriptions the working row shows beside its codes. The cost centre
// is kept by its id, as the working query joins it.
const TDescricao Descricoes[] = {
    {"CATEGORIA_ID", "DESCR_CATEGORIA", "select adescricao from categoria where acodcategoria = :codigo",
     "Categoria não cadastrada"},
    {"CENTRO_CUSTO_ID", "DESCR_CENTRO_CUSTO", "select descricao from centro_custos where id = :codigo",
     "Centro de custos não cadastrado"},
    {"ACODBANCO", "DESCR_BANCO", "select adescricao from bancos where acodbanco = :codigo", "Banco não cadastrado"},
};

}  // namespace dmFixos_impl

using namespace dmFixos_impl;

TFixos::TFixos(QObject* Owner, TDBContext Ctx, TTipoFixo Tipo) : TDataSetBizObj(Owner, Ctx), FTipo(std::move(Tipo)) {
    qrySumTotal.setObjectName(QStringLiteral("qrySumTotal"));
    qrySumTotal.SetDatabase(this->Ctx.Database);
    qrySumTotal.SetTransaction(this->Ctx.Transaction);
    qrySumTotal.SQL().SetText(
        QStringLiteral("select sum(valor) sumtotal from %1 where Inativo = 'F'").arg(FTipo.Tabela.toLower()));
    DSDados.setObjectName(QStringLiteral("DSDados"));
    DSDados.SetDataSet(&qryDados);
    DSDados.OnDataChange = [this](QObject*, TField* Campo) {
        if (Campo) DSDadosDataChange(*Campo);
    };
    qryDados.OnNewRecord = [this](TDataSet& D) { qryDadosNewRecord(D); };
    qryDados.BeforePost = [this](TDataSet& D) { qryDadosBeforePost(D); };
    qryDados.BeforeDelete = [this](TDataSet& D) { ExigirCadastro(D); };
    qryDados.AfterOpen = [this](TDataSet& D) {
        for (const auto& Campo : D.Fields()) Campo->SetRequired(false);
        D.FieldByName(QStringLiteral("VALOR")).SetDisplayFormat(QStringLiteral("##,###,##0.00"));
        for (const QString& Codigo :
             {QStringLiteral("CATEGORIA_ID"), QStringLiteral("CENTRO_CUSTO_ID"), FTipo.ColunaParticipante})
            D.FieldByName(Codigo).SetDisplayFormat(QStringLiteral("00000"));
        AtualizarTotal();
    };
    qrySumTotal.AfterOpen = [](TDataSet& D) {
        D.FieldByName(QStringLiteral("SUMTOTAL")).SetDisplayFormat(QStringLiteral("##,###,##0.00"));
    };
    qryDados.AfterEdit = [this](TDataSet&) { AtualizarTotal(); };
}

TFixos::~TFixos() {
    DSDados.OnDataChange = nullptr;
    DSDados.SetDataSet(nullptr);
    qryDados.OnNewRecord = nullptr;
    qryDados.BeforePost = nullptr;
    qryDados.BeforeDelete = nullptr;
    qryDados.AfterOpen = nullptr;
    qryDados.AfterEdit = nullptr;
    qrySumTotal.AfterOpen = nullptr;
}

// The key is bound: a code edit's text never becomes part of the statement.
bool TFixos::FindByKey(const QVariant& Key) {
    bool Numero = false;
    const int Id = VarToStr(Key).trimmed().toInt(&Numero);
    if (!Numero) return AbrirComCondicoes({QStringLiteral("o.id is null")});
    return AbrirComCondicoes({QStringLiteral("o.id = :id")}, {{QStringLiteral("id"), Id}});
}

bool TFixos::FindAll(const QString& Filtro, int Opcao) {
    Q_UNUSED(Opcao);
    qryDados.Ordem = Filtro;
    return AbrirComCondicoes({QStringLiteral("o.acodempresa = :acodempresa")},
                             {{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}});
}

int TFixos::Gerar(Word Mes, Word Ano, TDateTime DataInicial) {
    if (Mes < 1 || Mes > 12 || Ano < 1900 || Ano > 9999)
        throw uAppCore::EValidationError(
            QString::fromUtf8("Mês ou ano inválido: informe um mês de 1 a 12 e um ano com quatro dígitos."));
    ExigirDireitoNomeado(FTipo.Direito, &TPermissoes::PodeAcessar);
    TIBTransaction& Transacao = *Ctx.Transaction;
    if (!Transacao.InTransaction()) Transacao.StartTransaction();
    const TDateTime Inicio = DateOf(DataInicial);
    int Gerados = 0;
    try {
        FindAll(QStringLiteral("o.id"), 0);
        for (qryDados.First(); !qryDados.Eof(); qryDados.Next()) {
            if (qryDados.FieldByName(QStringLiteral("inativo")).AsString() == u"T") continue;
            const TDateTime Vencimento =
                DataVencimento(Ano, Mes, Word(qryDados.FieldByName(QStringLiteral("dia_vencto")).AsInteger()));
            // A start date after the month leaves the whole month out.
            if (Vencimento < Inicio) continue;
            if (GerarTitulo(qryDados, Vencimento)) ++Gerados;
        }
        Transacao.CommitRetaining();
    } catch (...) {
        Transacao.RollbackRetaining();
        throw;
    }
    qryDados.Close();
    return Gerados;
}

TDateTime TFixos::DataVencimento(Word Ano, Word Mes, Word Dia) {
    return EncodeDate(Ano, Mes, std::clamp<Word>(Dia, 1, DaysInAMonth(Ano, Mes)));
}

QChar TFixos::LetraMes(TDateTime Data) {
    Word Ano, Mes, Dia;
    DecodeDate(Data, Ano, Mes, Dia);
    return QChar(char16_t(64 + Mes));
}

void TFixos::AtualizarTotal() {
    qrySumTotal.Close();
    qrySumTotal.Open();
}

bool TFixos::DocumentoExiste(const QString& Documento) {
    IConsultaPtr Q = NovaConsultaNoContexto();
    Q->GetSQL().SetText(
        QStringLiteral("select count(*) from %1 where documento = :documento").arg(FTipo.Tabela.toLower()));
    Q->ParamByName(QStringLiteral("documento")).SetAsString(Documento);
    Q->Open();
    return Q->Fields()[0].AsInteger() > 0;
}

bool TFixos::CriarTitulo(TDataSet& DataSet, TDateTime Vencimento, TBaseTitulos& Titulos, Currency Valor,
                         const std::function<void(int Participante)>& Completar) {
    const QString Documento = DataSet.FieldByName(QStringLiteral("documento")).AsString() + u'-' +
                              FormatDateTime(QStringLiteral("mm/yy"), Vencimento);
    const QVariant Participante = DataSet.FieldByName(FTipo.ColunaParticipante).Value();
    const int Codigo = VarIsNull(Participante) ? 0 : VarToInt(Participante);
    try {
        const QString Sufixo(LetraMes(Vencimento));
        // The month's title of this entry is made once: generating the month
        // again neither credits the participant twice nor touches a title
        // that may be settled meanwhile.
        const int Fixo = DataSet.FieldByName(QStringLiteral("id")).AsInteger();
        IConsultaPtr Q = NovaConsultaNoContexto();
        if (!VarIsNull(PrimeiroValor(*Q,
                                     QStringLiteral("select first 1 1 from %1 where fixo_id = :fixo and documento = "
                                                    ":documento and desdobramento = :sufixo")
                                         .arg(FTipo.TabelaTitulos),
                                     {{QStringLiteral("fixo"), Fixo},
                                      {QStringLiteral("documento"), Documento},
                                      {QStringLiteral("sufixo"), Sufixo}})))
            return false;
        if (VarIsNull(PrimeiroValor(*Q,
                                    QStringLiteral("select 1 from %1 where %2 = :codigo")
                                        .arg(FTipo.TabelaParticipante, FTipo.ChaveParticipante),
                                    {{QStringLiteral("codigo"), Codigo}})))
            throw uAppCore::EValidationError(FTipo.ParticipanteNaoCadastrado);
        const std::unique_ptr<TContas> conta = ObterContaParticipante(Codigo);
        conta->Direito = FTipo.Direito;
        conta->Creditar(FTipo.DescricaoCredito + Documento, CodigoUsuarioLogado(), Valor, Now(), QVariant(), QVariant());
        Titulos.Insert();
        // Rows are not read back after they are written: the key is taken first.
        Titulos.FieldByName(QStringLiteral("ID"))
            .SetAsInteger(Connection->ProximoValorGerador(FTipo.GeradorTitulos, 1));
        Titulos.SetTipoDoc(DataSet.FieldByName(QStringLiteral("tipo_doc")).AsString());
        Titulos.FieldByName(QStringLiteral("FIXO_ID")).SetAsInteger(Fixo);
        Titulos.SetDocumento(Documento);
        Titulos.SetDesdobramento(Sufixo);
        Titulos.SetBanco(DataSet.FieldByName(QStringLiteral("acodbanco")).Value());
        Titulos.SetAgencia(QVariant());
        Titulos.SetContaNo(QVariant());
        Titulos.SetChequeNo(QVariant());
        Titulos.SetDataEmissao(Date());
        Titulos.SetDataVencto(Vencimento);
        Titulos.SetDataVenctoReal(TFeriados::ProximoDiaUtil(Vencimento - 1));
        Titulos.SetValorNominal(Valor);
        Titulos.SetValorOriginal(Valor);
        Titulos.SetObservacao(DataSet.FieldByName(QStringLiteral("descricao")).Value());
        Titulos.SetCategoriaID(DataSet.FieldByName(QStringLiteral("categoria_id")).Value());
        Titulos.SetParentID(QVariant());
        Titulos.SetContaID(QVariant());
        Titulos.SetLancAutom(QStringLiteral("T"));
        Titulos.SetDataHoraAtual(Now());
        Completar(Codigo);
        Titulos.Post();
        return true;
    } catch (const Exception& E) {
        if (EmEdicao(Titulos.GetDataSet())) Titulos.Cancel();
        throw Exception(FTipo.ErroTitulo.arg(E.Message(), Documento).arg(Codigo, 5, 10, QLatin1Char('0')));
    }
}

void TFixos::qryDadosNewRecord(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    DataSet.FieldByName(QStringLiteral("tipo_doc")).SetAsString(QStringLiteral("O"));
    DataSet.FieldByName(QStringLiteral("inativo")).SetAsString(QStringLiteral("F"));
}

// The registry shows the new entry's code as soon as it is saved, so the key
// is taken before the row is written rather than left to the trigger.
// An entry makes a title every month: it is saved or deleted with its
// registry's right, whoever calls, and in its own company only (before the
// change and after it).
void TFixos::ExigirCadastro(TDataSet& DataSet) {
    ExigirDireitoNomeado(FTipo.DireitoCadastro, &TPermissoes::PodeAcessar);
    TField& Empresa = DataSet.FieldByName(QStringLiteral("acodempresa"));
    QVariantList Empresas{Empresa.Value()};
    if (DataSet.State() != dsInsert) Empresas << Empresa.OldValue();
    for (const QVariant& E : Empresas)
        if (VarToStr(E).trimmed() != CodigoEmpresaAtual())
            throw uAppCore::EValidationError(
                QString::fromUtf8("O lançamento fixo pertence a outra empresa e não pode ser alterado aqui."));
}

void TFixos::qryDadosBeforePost(TDataSet& DataSet) {
    ExigirCadastro(DataSet);
    if (DataSet.FieldByName(FTipo.ColunaParticipante).IsNull())
        throw uAppCore::EValidationError(FTipo.ParticipanteInvalido);
    // Description and document are kept in upper case, however typed.
    for (const char* Nome : {"descricao", "documento"}) {
        TField& Campo = DataSet.FieldByName(QString::fromLatin1(Nome));
        if (!Campo.IsNull()) Campo.SetAsString(Campo.AsString().toUpper());
    }
    TField& Id = DataSet.FieldByName(QStringLiteral("id"));
    if (DataSet.State() == dsInsert && Id.IsNull())
        Id.SetAsInteger(Connection->ProximoValorGerador(FTipo.Tabela + QStringLiteral("_IDGEN"), 1));
}

void TFixos::DSDadosDataChange(TField& Campo) {
    const QString Nome = Campo.FieldName().toUpper();
    if (Nome == FTipo.ColunaParticipante) {
        Descrever(Campo, QStringLiteral("NOME_PARTICIPANTE"),
                  QStringLiteral("select %1 from %2 where %3 = :codigo")
                      .arg(FTipo.NomeParticipante.toLower(), FTipo.TabelaParticipante.toLower(),
                           FTipo.ChaveParticipante.toLower()),
                  FTipo.ParticipanteNaoCadastrado);
        return;
    }
    for (const TDescricao& D : Descricoes)
        if (Nome == QLatin1String(D.Campo)) {
            Descrever(Campo, QString::fromLatin1(D.Destino), QString::fromLatin1(D.Sql), QString::fromUtf8(D.Mensagem));
            return;
        }
}

void TFixos::Descrever(TField& Campo, const QString& Destino, const QString& Sql, const QString& Mensagem) {
    TField* Descricao = qryDados.FindField(Destino);
    if (!Descricao) return;
    if (Campo.IsNull()) {
        Descricao->Clear();
        return;
    }
    IConsultaPtr Q = NovaConsultaNoContexto();
    const QVariant Valor = PrimeiroValor(*Q, Sql, {{QStringLiteral("codigo"), Campo.Value()}});
    Descricao->SetValue(Valor);
    if (VarIsNull(Valor)) throw uAppCore::EValidationError(Mensagem);
}

void TFixos::qryDadosAfterPost(TDataSet& DataSet) {
    TDataSetBizObj::qryDadosAfterPost(DataSet);
    AtualizarTotal();
}

void TFixos::qryDadosAfterDelete(TDataSet& DataSet) {
    TDataSetBizObj::qryDadosAfterDelete(DataSet);
    AtualizarTotal();
}

void TFixos::qryDadosAfterCancel(TDataSet& DataSet) {
    TDataSetBizObj::qryDadosAfterCancel(DataSet);
    AtualizarTotal();
}

TRecbtosFixos::TRecbtosFixos(QObject* Owner, TDBContext Ctx)
    : TFixos(Owner, Ctx,
             {QStringLiteral("RECBTOS_FIXOS"), QStringLiteral("CLIENTE_ID"), QStringLiteral("CLIENTE"),
              QStringLiteral("ACODCLIENTE"), QStringLiteral("ANOME"), QStringLiteral("CONTASRECEBER"),
              QStringLiteral("CR_IDGEN"), QString::fromUtf8("CR DOC Nº "),
              QStringLiteral("Erro: %1 - No. Doc. %2-Cod. Cliente.: %3"),
              QStringLiteral("Informe um código de cliente válido e tente novamente"),
              QString::fromUtf8("Cliente não cadastrado"), QStringLiteral("GERARRECBFIXOS"),
              QStringLiteral("RECBTOSFIXOS")}),
      FTitulos(std::make_unique<TContasReceber>(nullptr, this->Ctx)) {
    qryDados.Campos = QStringLiteral(
        "o.*, cli.anome nome_participante, c.adescricao descr_categoria, cc.descricao descr_centro_custo, ac.nome "
        "nome_agente_cob, b.adescricao descr_banco");
    qryDados.Tabelas = QStringLiteral(
        "recbtos_fixos o left join cliente cli on (o.cliente_id = cli.acodcliente) left join categoria c on "
        "(o.categoria_id = c.acodcategoria) left join centro_custos cc on (o.centro_custo_id = cc.id) left join "
        "agentes_cobranca ac on (o.agente_cobranca_id = ac.id) left join bancos b on (o.acodbanco = b.acodbanco) ");
    qryDados.MontarSQL();
    DefinirAtualizacao(IBUpdateSQL1, QStringLiteral("RECBTOS_FIXOS"),
                       QStringLiteral("ACODBANCO ACODEMPRESA AGENTE_COBRANCA_ID CATEGORIA_ID CENTRO_CUSTO_ID "
                                      "CLIENTE_ID DESCRICAO DIA_VENCTO DOCUMENTO ID INATIVO TIPO_DOC VALOR")
                           .split(u' '),
                       QStringLiteral("ID"));
}

TRecbtosFixos::~TRecbtosFixos() = default;

bool TRecbtosFixos::CheckExist(const QVariant& Key) {
    return !VarIsNull(Key) && ExisteChave(QStringLiteral("recbtos_fixos"), QStringLiteral("id"), VarToInt(Key));
}

// A receipt is charged as stored.
bool TRecbtosFixos::GerarTitulo(TDataSet& DataSet, TDateTime Vencimento) {
    return CriarTitulo(DataSet, Vencimento, *FTitulos, DataSet.FieldByName(QStringLiteral("valor")).AsCurrency(),
                       [&](int Cliente) {
                           FTitulos->SetClienteId(Cliente);
                           FTitulos->SetEmitChqId(QVariant());
                           FTitulos->SetVendaId(QVariant());
                           if (PersonalizacaoContabil())
                               FTitulos->SetContaCredID(TContasContabeis::ObterIDPorCICC(QStringLiteral("4.1.02")));
                           if (FTitulos->GetTipoDoc() == u"B")
                               PrepararBoleto(DataSet.FieldByName(QStringLiteral("agente_cobranca_id")).Value());
                       });
}

std::unique_ptr<TContas> TRecbtosFixos::ObterContaCliente(int Cliente) {
    auto Conta = std::make_unique<TContas>(nullptr, Ctx);
    if (!Conta->FindByCliente(Cliente)) {
        Conta->CriarConta(QStringLiteral("C/%1").arg(Cliente, 4, 10, QLatin1Char('0')), QString::number(Cliente),
                          Date(), Currency(), false, true, Currency(), false, QVariant());
        Conta->VincularCliente(Cliente);
    }
    return Conta;
}

std::unique_ptr<TContas> TRecbtosFixos::ObterContaParticipante(int Participante) {
    return ObterContaCliente(Participante);
}

// The agent's counter is taken in a transaction of its own: a number handed
// to a bank is never handed out again, even when this month is rolled back.
void TRecbtosFixos::PrepararBoleto(const QVariant& AgenteID) {
    ILoggerPtr Log = GetLogger();
    if (Log) Log->Debug(QString::fromUtf8("Obtendo o Nosso Número..."));
    TAgentesCobranca Agente(nullptr, Ctx);
    if (VarIsNull(AgenteID) || !Agente.FindByKey(AgenteID))
        throw Exception(
            QString::fromUtf8("Agente de cobrança não informado corretamente, verifique e tente novamente."));
    FTitulos->SetAgenteCobrancaId(Agente.GetCodigo());
    int NossoNumero = 0;
    Agente.ReservarNossoNumero(1, NossoNumero);
    FTitulos->SetNossoNumero(NossoNumero);
    FTitulos->SetBanco(Agente.GetCodBanco());
    FTitulos->SetAgencia(Agente.GetAgencia() + Agente.GetDigAgencia());
    FTitulos->SetContaNo(Agente.GetConta() + Agente.GetDigConta());
    if (Log)
        Log->Debug(QString::fromUtf8("Obtendo o Nosso Número: %1, Agente de cobrança: %2")
                       .arg(FTitulos->GetNossoNumero())
                       .arg(Config ? Config->GetAgenteCobrancaEmissaoBoleto() : 0));
}

TPgtosFixos::TPgtosFixos(QObject* Owner, TDBContext Ctx)
    : TFixos(Owner, Ctx,
             {QStringLiteral("PGTOS_FIXOS"), QStringLiteral("FORNECEDOR_ID"), QStringLiteral("FORNECEDOR"),
              QStringLiteral("ACODFORNECEDOR"), QStringLiteral("ARAZAOSOCIAL"), QStringLiteral("CONTASPAGAR"),
              QStringLiteral("CP_IDGEN"), QString::fromUtf8("CP DOC Nº "),
              QStringLiteral("Erro: %1 - No. Doc. %2-Cod. Forn.: %3"),
              QStringLiteral("Informe um código de fornecedor válido e tente novamente"),
              QString::fromUtf8("Fornecedor não cadastrado"), QStringLiteral("GERARPGTOSFIXOS"), QStringLiteral("PAGAMENTOSFIXOS")}),
      FTitulos(std::make_unique<TContasPagar>(nullptr, this->Ctx)) {
    qryDados.Campos = QStringLiteral(
        "o.*, f.arazaosocial nome_participante, c.adescricao descr_categoria, cc.descricao descr_centro_custo, "
        "b.adescricao descr_banco");
    qryDados.Tabelas = QStringLiteral(
        "pgtos_fixos o left join fornecedor f on (o.fornecedor_id = f.acodfornecedor) left join categoria c on "
        "(o.categoria_id = c.acodcategoria) left join centro_custos cc on (o.centro_custo_id = cc.id) left join "
        "bancos b on (o.acodbanco = b.acodbanco)");
    qryDados.MontarSQL();
    DefinirAtualizacao(IBUpdateSQL1, QStringLiteral("PGTOS_FIXOS"),
                       QStringLiteral("ACODBANCO ACODEMPRESA CATEGORIA_ID CENTRO_CUSTO_ID DESCRICAO DIA_VENCTO "
                                      "DOCUMENTO FORNECEDOR_ID ID INATIVO PRIORIDADE TIPO_DOC VALOR")
                           .split(u' '),
                       QStringLiteral("ID"));
}

TPgtosFixos::~TPgtosFixos() = default;

bool TPgtosFixos::CheckExist(const QVariant& Key) {
    return !VarIsNull(Key) && ExisteChave(QStringLiteral("pgtos_fixos"), QStringLiteral("id"), VarToInt(Key));
}

// A payment is paid in cents: the value is rounded half up before it is
// credited and becomes the payable.
bool TPgtosFixos::GerarTitulo(TDataSet& DataSet, TDateTime Vencimento) {
    const Currency Valor = ArredondarDinheiroMeioAcima(DataSet.FieldByName(QStringLiteral("valor")).AsCurrency(), 2);
    return CriarTitulo(DataSet, Vencimento, *FTitulos, Valor, [&](int Fornecedor) {
        FTitulos->SetFornecedorId(Fornecedor);
        FTitulos->SetNotaId(QVariant());
        FTitulos->SetPrioridade(DataSet.FieldByName(QStringLiteral("prioridade")).AsString());
        if (PersonalizacaoContabil())
            FTitulos->SetContaDebID(TContasContabeis::ObterIDPorCICC(QStringLiteral("4.1.02")));
    });
}

std::unique_ptr<TContas> TPgtosFixos::ObterContaFornecedor(int Fornecedor) {
    return TContasPagar::ObterContaFornecedor(Fornecedor, true, Ctx);
}

std::unique_ptr<TContas> TPgtosFixos::ObterContaParticipante(int Participante) {
    return ObterContaFornecedor(Participante);
}

void TPgtosFixos::qryDadosNewRecord(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("prioridade")).SetAsString(QStringLiteral("2"));
    TFixos::qryDadosNewRecord(DataSet);
}

namespace dmFixos_impl {

// A session of its own: the shared transaction only reads.
template <class T>
int GerarNaSessao(int Mes, int Ano, TDateTime DataInicial) {
    IConnectionSessionPtr Sessao = Connection->NovaSessao();
    Sessao->StartTransaction();
    int Gerados = 0;
    {
        T Fixos(nullptr, Sessao->Contexto());
        Gerados = Fixos.Gerar(Word(Mes), Word(Ano), DataInicial);
    }
    Sessao->Commit();
    return Gerados;
}

}  // namespace dmFixos_impl

int GerarRecebimentosFixos(int Mes, int Ano, TDateTime DataInicial) {
    return GerarNaSessao<TRecbtosFixos>(Mes, Ano, DataInicial);
}

int GerarPagamentosFixos(int Mes, int Ano, TDateTime DataInicial) {
    return GerarNaSessao<TPgtosFixos>(Mes, Ano, DataInicial);
}
