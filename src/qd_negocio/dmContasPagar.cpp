#include "dmContasPagar.h"
#include "dmContas.h"
#include "dmEmpresas.h"
#include "uSQLNegocio.h"

#include <SysUtils.h>
#include <Variants.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>

TContasPagar* ContasPagar = nullptr;

TContasPagar::TContasPagar(QObject* Owner, TDBContext Ctx) : TBaseTitulos(Owner, Ctx) {
    DefinirTabela(QStringLiteral("CONTASPAGAR"), {QStringLiteral("NOTA_ID"), QStringLiteral("FORNECEDOR_ID"),
                                                  QStringLiteral("PRIORIDADE"), QStringLiteral("FIXO_ID")});
}

bool TContasPagar::FindByKey(const QVariant& Key) {
    const TCondicoesChave c = ChaveNaEmpresa(QStringLiteral("ID"), Key);
    return AbrirComCondicoes(c.Condicoes, c.Parametros);
}

bool TContasPagar::FindAll(const QString& Ordem, int Opcao) {
    Q_UNUSED(Opcao);
    qryDados.Ordem = Ordem;
    return AbrirComCondicoes({QStringLiteral("ACODEMPRESA = :acodempresa")},
                             {{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}});
}

bool TContasPagar::CheckExist(const QVariant& Key) {
    return !Key.isNull() && ExisteChave(QStringLiteral("CONTASPAGAR"), QStringLiteral("ID"), Key);
}

IConsultaPtr TContasPagar::ConsultarHistorico(int FornecedorID, const QString& Documento,
                                              const QString& Desdobramento) {
    IConsultaPtr q = ::NovaConsultaNoContexto(TDBContext::Compartilhado());
    q->GetSQL().SetText(QStringLiteral(
        "select cp.*, cp.fornecedor_id titular_id, f.arazaosocial nome, ct.adescricao as categoria \n"
        "from contaspagar cp left join categoria ct on (cp.categoria_id = ct.acodcategoria) \n"
        "left join fornecedor f on (cp.fornecedor_id = f.acodfornecedor) \n"
        "where cp.fornecedor_id = :fornecedor_id and cp.documento = :documento and cp.desdobramento = :desdobramento \n"
        "order by cp.valor_nominal desc"));
    q->ParamByName(QStringLiteral("fornecedor_id")).SetAsInteger(FornecedorID);
    q->ParamByName(QStringLiteral("documento")).SetAsString(Documento);
    q->ParamByName(QStringLiteral("desdobramento")).SetAsString(Desdobramento);
    q->Open();
    return q;
}

namespace dmContasPagar_impl {

int CodigoUsuarioLogado() {
    const QVariant Codigo = UsuarioLogado ? UsuarioLogado->GetCodigo() : QVariant();
    return VarIsNull(Codigo) ? 0 : VarToInt(Codigo);
}

}  // namespace dmContasPagar_impl

std::unique_ptr<TContas> TContasPagar::ObterContaFornecedor(int FornecedorID, bool CriarConta, TDBContext Ctx,
                                                           const TPergunta& Aviso) {
    auto Conta = std::make_unique<TContas>(nullptr, Ctx);
    if (Conta->FindByFornecedor(FornecedorID)) return Conta;
    if (!CriarConta) {
        ::Perguntar(Aviso, QStringLiteral("Não foi localizada a conta do Fornecedor: ") +
                             QString::asprintf("%.5d", FornecedorID),
                  QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING);
        return nullptr;
    }
    Conta->CriarConta(QString::asprintf("F/%.4d", FornecedorID), QString::number(FornecedorID), Date(), Currency(),
                      false, false, Currency(), false, QVariant());
    Conta->VincularFornecedor(FornecedorID);
    return Conta;
}

int TContasPagar::IncluirTituloPagar(const TTituloPagarNovo& Titulo, bool CriarConta, bool LancarNaConta,
                                     TDBContext Ctx, const TPergunta& Aviso) {
    using namespace dmContasPagar_impl;
    // The screens know three priorities; a title without one would be stored
    // under a letter none of them shows as a priority.
    const QString prioridade = VarToStr(Titulo.Prioridade).trimmed();
    if (prioridade != QLatin1String("1") && prioridade != QLatin1String("2") && prioridade != QLatin1String("3"))
        throw uAppCore::EValidationError(QStringLiteral("Informe a prioridade do título (1 - Alta, 2 - Média ou 3 - Baixa)."));

    std::unique_ptr<TContas> conta = ObterContaFornecedor(Titulo.FornecedorID, CriarConta, Ctx, Aviso);

    IConsultaPtr id = ::NovaConsultaNoContexto(Ctx);
    id->GetSQL().SetText(QStringLiteral("select gen_id(CP_IDGEN, 1) from rdb$database"));
    id->Open();
    const int novoId = id->Fields()[0].AsInteger();

    IConsultaPtr q = ::NovaConsultaNoContexto(Ctx);
    q->GetSQL().SetText(QStringLiteral(
        "insert into contaspagar (id, documento, tipo_doc, desdobramento, fornecedor_id, banco, agencia, conta_no, "
        "cheque_no, data_emissao, data_vencto, status, valor_nominal, observacao, categoria_id, situacao, prioridade, "
        "parent_id, conta_id, nota_id, acodempresa, data_hora_atual, lanc_autom, conta_deb_id) values (:id, "
        ":documento, :tipo_doc, :desdobramento, :fornecedor_id, :banco, :agencia, :conta_no, :cheque_no, "
        ":data_emissao, :data_vencto, 'A', :valor_nominal, :observacao, :categoria_id, 'E', :prioridade, :parent_id, "
        ":conta_id, :nota_id, :acodempresa, :data_hora_atual, :lanc_autom, :conta_deb_id)"));
    const auto p = [&q](const char* Nome) -> TParam& { return q->ParamByName(QLatin1String(Nome)); };
    p("id").SetAsInteger(novoId);
    p("documento").SetAsString(Titulo.Documento);
    p("tipo_doc").SetAsString(Titulo.TipoDoc);
    // Up to the three characters the consoles show: a supplier's "001" and
    // "002" cut to one would be two titles "0".
    p("desdobramento").SetAsString(Titulo.Desdobramento.left(3));
    p("fornecedor_id").SetAsInteger(Titulo.FornecedorID);
    p("banco").SetValue(Titulo.Banco);
    p("agencia").SetValue(Titulo.Agencia);
    p("conta_no").SetValue(Titulo.ContaNo);
    p("cheque_no").SetValue(Titulo.ChequeNo);
    p("data_emissao").SetAsDateTime(Titulo.DataEmissao);
    p("data_vencto").SetAsDateTime(Titulo.DataVencto);
    p("valor_nominal").SetAsCurrency(Titulo.ValorNominal);
    p("observacao").SetValue(VarIsNull(Titulo.Observacao) ? QVariant() : QVariant(VarToStr(Titulo.Observacao)));
    p("categoria_id").SetValue(Titulo.CategoriaID);
    p("prioridade").SetAsString(prioridade);
    p("parent_id").SetValue(Titulo.ParentID);
    p("conta_id").SetValue(Titulo.ContaID);
    p("nota_id").SetValue(Titulo.NotaID);
    p("acodempresa").SetAsString(CodigoEmpresaAtual());
    p("data_hora_atual").SetAsDateTime(Now());
    p("lanc_autom").SetAsString(Titulo.LancAutom);
    const bool contabil = Config && Config->GetCodCliente() == 4;
    p("conta_deb_id").SetValue(contabil && !VarIsNull(Titulo.ContaDebID) ? Titulo.ContaDebID : QVariant());
    q->Execute();

    if (Titulo.ValorNominal != Currency() && LancarNaConta && conta) {
        conta->Direito = Titulo.Direito;
        conta->Creditar(QString::fromUtf8("CP DOC Nº ") + Titulo.Documento, CodigoUsuarioLogado(),
                        Titulo.ValorNominal, Now(), QVariant(), QVariant());
    }
    return novoId;
}

void TContasPagar::SetFornecedorId(int Value) { FieldByName(QStringLiteral("FORNECEDOR_ID")).SetAsInteger(Value); }
void TContasPagar::SetNotaId(const QVariant& Value) { FieldByName(QStringLiteral("NOTA_ID")).SetValue(Value); }
void TContasPagar::SetPrioridade(const QVariant& Value) { FieldByName(QStringLiteral("PRIORIDADE")).SetValue(Value); }
