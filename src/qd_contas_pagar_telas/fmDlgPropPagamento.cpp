#include "fmDlgPropPagamento.h"

#include "uValoresPagamento.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Guard.h>
#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmContas.h>
#include <dmContasPagar.h>
#include <dmFornecedores.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <fmDlgHistoricoTitulo.h>
#include <fmDlgPesquisaForn.h>
#include <uAppCore.h>
#include <uCreditoCliente.h>
#include <uQD_Proc.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

#include <memory>

namespace fmDlgPropPagamento_impl {

// The financial account linked to the supplier, in the dialog's
// transaction; null when the supplier has none (every step on it is then
// skipped).
std::unique_ptr<TContas> ContaDoFornecedor(IConnectionSession& Sessao, const QVariant& Fornecedor) {
    if (VarIsNull(Fornecedor)) return nullptr;
    auto contas = std::make_unique<TContas>(nullptr, Sessao.Contexto());
    contas->IgnorarBloqueio = true;
    if (!contas->FindByFornecedor(Fornecedor)) return nullptr;
    return contas;
}

}  // namespace fmDlgPropPagamento_impl

using namespace fmDlgPropPagamento_impl;

TfrmDlgPropPagamento::TfrmDlgPropPagamento(QWidget* Owner) : TfrmDlgPropTitulo(Owner) {
    Titulos.SQL().SetText(QStringLiteral("SELECT * FROM CONTASPAGAR"));
    // The origin of a payment lies under the expenses ("3") or the
    // suppliers' liabilities ("2.1.01").
    qryContasFinanceirasOrigem.SQL().SetText(qryContasFinanceirasOrigem.SQL().Text().replace(
        QStringLiteral(":cicc_conta_raiz)"), QStringLiteral(":cicc_conta_despesas, :cicc_conta_fornecedores)")));
    qryContasFinanceirasOrigem.ParamByName(QStringLiteral("cicc_conta_despesas")).SetAsString(QStringLiteral("3"));
    qryContasFinanceirasOrigem.ParamByName(QStringLiteral("cicc_conta_fornecedores"))
        .SetAsString(QStringLiteral("2.1.01"));
    for (auto [combo, campo] : {std::pair{dlcbContasFinanceirasDestino, "CONTA_CRED_ID"},
                                std::pair{dlcbContasFinanceirasOrigem, "CONTA_DEB_ID"}}) {
        combo->SetDataSource(&DSTitulos);
        combo->SetDataField(QLatin1String(campo));
    }
    CriarComponentes();
}

void TfrmDlgPropPagamento::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgPropPagamento"));
    SetCaption(QString::fromUtf8("Propriedades do Título de Pagamento"));
    lblResponsavel->setText(QStringLiteral("Fornecedor:"));
    dbeResponsavel->SetDataField(QStringLiteral("FORNECEDOR_ID"));
    btnAjuda->SetCaption(QString::fromUtf8("&Histórico"));
    ListarTiposDocumento();
    ztDbValueCombobox1 = new TztDbValueCombobox(Grade(), QStringLiteral("ztDbValueCombobox1"));
    ztDbValueCombobox1->SetStyle(csDropDownList);
    ztDbValueCombobox1->SetDataSource(&DSTitulos);
    ztDbValueCombobox1->SetDataField(QStringLiteral("PRIORIDADE"));
    ztDbValueCombobox1->SetItems({QStringLiteral("Alta"), QString::fromUtf8("Média"), QStringLiteral("Baixa")});
    ztDbValueCombobox1->SetValues({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    ztDbValueCombobox1->setFixedWidth(120);
    AdicionarLinha(QStringLiteral("Prioridade:"), {ztDbValueCombobox1});
    SpeedButton1 = NovoBotaoPesquisa("SpeedButton1");
    Ligar(btnAjuda, &QPushButton::clicked, this, [this] { btnAjudaClick(); });
    Ligar(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
}

void TfrmDlgPropPagamento::AfterConstruction() {
    TfrmDlgPropTitulo::AfterConstruction();
    // Payables correct their document, suffix and face value here; only the
    // original value and the issue stay as entered.
    for (TDBEdit* e : Grade()->findChildren<TDBEdit*>()) {
        const bool fixo = e == edtVrOriginal || e == dbeDataEmissao;
        e->SetReadOnly(fixo);
        e->SetColor(fixo ? QColor(0xC0, 0xC0, 0xC0) : QColor(Qt::white));
    }
    HabilitarCamposBaixa(false);
}

void TfrmDlgPropPagamento::TitulosAfterOpen(TDataSet& D) {
    qry_Notas.Close();
    qry_Notas.ParamByName(QStringLiteral("ACODFORNECEDOR"))
        .SetValue(D.FieldByName(QStringLiteral("FORNECEDOR_ID")).Value());
    TfrmDlgPropTitulo::TitulosAfterOpen(D);
}

QString TfrmDlgPropPagamento::NomeFornecedor() const {
    QString nome;
    const QVariant codigo = Titulos.FieldByName(QStringLiteral("FORNECEDOR_ID")).Value();
    if (!VarIsNull(codigo)) TFornecedores::ObterRazaoSocial(codigo, nome);
    return nome;
}

void TfrmDlgPropPagamento::DSTitulosDataChange(TField* Field) {
    TfrmDlgPropTitulo::DSTitulosDataChange(Field);
    if (!Field || Field->FieldName().compare(QLatin1String("FORNECEDOR_ID"), Qt::CaseInsensitive) == 0)
        edtNome->SetText(NomeFornecedor());
}

void TfrmDlgPropPagamento::TitulosBeforeEdit() {
    TfrmDlgPropTitulo::TitulosBeforeEdit();
    FAnterior.Fornecedor = Titulos.FieldByName(QStringLiteral("FORNECEDOR_ID")).Value();
    FAnterior.NotaId = Titulos.FieldByName(QStringLiteral("NOTA_ID")).Value();
}

void TfrmDlgPropPagamento::SpeedButton1Click() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaForn::Pesquisar(dados)) return;
    if (!EmEdicao(Titulos)) Titulos.Edit();
    Titulos.FieldByName(QStringLiteral("FORNECEDOR_ID")).SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
}

void TfrmDlgPropPagamento::btnAjudaClick() {
    if (Titulos.IsEmpty()) return;
    IConsultaPtr historico = TContasPagar::ConsultarHistorico(
        Titulos.FieldByName(QStringLiteral("FORNECEDOR_ID")).AsInteger(), Texto("DOCUMENTO"), Texto("DESDOBRAMENTO"));
    TfrmDlgHistoricoTitulo::Mostrar(*historico);
}

void TfrmDlgPropPagamento::actBaixarExecute() {
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeAcessar(QStringLiteral("BAIXAPAGAMENTOS")))
        throw Exception(QStringLiteral("Acesso negado"));
    TfrmDlgPropTitulo::actBaixarExecute();
}

int TfrmDlgPropPagamento::FaturaLigada() {
    IConsultaPtr q = FSessao->NovaConsulta();
    q->GetSQL().SetText(
        QStringLiteral("select f.fatura_id from faturas_items f where (f.cr_id = :id) and (f.tipo = "
                       "'C') and (f.tipofatura = 'P')"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(Titulos.FieldByName(QStringLiteral("ID")).AsInteger());
    q->Open();
    return q->IsEmpty() ? -1 : q->Fields()[0].AsInteger();
}

void TfrmDlgPropPagamento::btnOkClick() {
    if (FOperacao == opBaixar || FOperacao == opEstornar) {
        const QVariant origem = dlcbContasFinanceirasOrigem->KeyValue();
        const QVariant destino = dlcbContasFinanceirasDestino->KeyValue();
        const bool par = !VarIsNull(destino) && !VarIsNull(origem);
        const int o = par ? int(VarToInt(origem)) : 0, d = par ? int(VarToInt(destino)) : 0;
        // A payment debits its origin and credits its destination; the reversal the other way round.
        ContaDebitoCtb = FOperacao == opBaixar ? o : d;
        ContaCreditoCtb = FOperacao == opBaixar ? d : o;
    }
    TfrmDlgPropTitulo::btnOkClick();
}

void TfrmDlgPropPagamento::TitulosBeforePost(TDataSet&) {
    switch (FOperacao) {
        case opBaixar:
            Baixar();
            break;
        case opCancelar:
            CancelarTitulo();
            break;
        case opEstornar:
            Estornar();
            break;
        case opCorrigir:
            Corrigir();
            break;
        default:
            break;
    }
}

QString TfrmDlgPropPagamento::Descricao(const QString& Texto_) const {
    return (Texto("LENVIARCONTA") == QLatin1String("F") ? QStringLiteral("* ") : QString()) + Texto_;
}

void TfrmDlgPropPagamento::Baixar() {
    const TValoresPagamento v{Valor("VALOR_NOMINAL"), Valor("VALOR_PAGO"), Valor("JUROS"),
                              Valor("MULTA"),         Valor("DESCONTO"),   Valor("VR_ABATIMENTO")};
    const bool parcial = v.Resto() > Currency(0.0001);
    const QString documento = Texto("DOCUMENTO");
    const QString observacao = Texto("OBSERVACAO");
    const bool comObs = GetLocalConfig().GetObsCpCrParaContas() && !observacao.trimmed().isEmpty();
    const QString descricao =
        Descricao(comObs ? (parcial ? QStringLiteral("PG PCL ") : QStringLiteral("PG ")) + documento +
                               QStringLiteral(":") + observacao
                         : (parcial ? QStringLiteral("PG PCL DOC ") : QStringLiteral("PG DOC ")) + documento);
    const TDateTime dataPgto = Titulos.FieldByName(QStringLiteral("DATA_PGTO")).AsDateTime();
    const Currency quitado = v.ParteQuitada();
    const int usuario = CodigoUsuarioAtual();
    if (auto fornecedor = ContaDoFornecedor(*FSessao, Titulos.FieldByName(QStringLiteral("FORNECEDOR_ID")).Value())) {
        if (VarToStr(ContaEscolhida()) == QString::number(fornecedor->GetID()))
            Recusar(QString::fromUtf8("A conta destino não pode ser a mesma conta do Fornecedor"));
        fornecedor->Debitar(descricao, usuario, quitado, dataPgto, QVariant(), QVariant());
    }
    if (Texto("LENVIARCONTA") == QLatin1String("T")) {
        TContas pagadora(nullptr, FSessao->Contexto());
        pagadora.IgnorarBloqueio = true;
        if (!pagadora.FindByKey(ContaEscolhida())) throw uAppCore::EValidationError(QStringLiteral("Escolha a conta"));
        pagadora.Debitar(descricao, usuario, quitado, dataPgto, QVariant(),
                         Titulos.FieldByName(QStringLiteral("CATEGORIA_ID")).Value());
        if (v.Juros + v.Multa > Currency())
            pagadora.Debitar(Descricao(QString::fromUtf8("JRS/MLT DOC Nº") + documento), usuario, v.Juros + v.Multa,
                             dataPgto, QVariant(), QVariant());
        if (v.Desconto > Currency())
            pagadora.Creditar(Descricao(QString::fromUtf8("DESC DOC Nº") + documento), usuario, v.Desconto, dataPgto,
                              QVariant(), QVariant());
        if (v.Abatimento > Currency())
            pagadora.Creditar(Descricao(QString::fromUtf8("ABAT DOC Nº") + documento), usuario, v.Abatimento, dataPgto,
                              QVariant(), QVariant());
    }
    const QString sufixo = Texto("DESDOBRAMENTO").isEmpty() ? QStringLiteral("A") : Texto("DESDOBRAMENTO").left(1);
    GravarLogSistemaNaTransacao(
        Format(QString::fromUtf8("Título CP Baixado: N° Doc: %s Cod. Forn.: %s Valor: %8.2f"),
               {documento + QStringLiteral("/") + sufixo, Texto("FORNECEDOR_ID"), v.Nominal.ToDouble()}),
        7, FSessao->GetTransaction());
    if (parcial) GerarTituloRestante(v.Resto());
    RegistrarAlteracoes();
}

void TfrmDlgPropPagamento::GerarTituloRestante(Currency Restante) {
    TContasPagar restante(nullptr, FSessao->Contexto());
    restante.FindByKey(QVariant());
    restante.Append();
    TDataSet& r = restante.GetDataSet();
    IConsultaPtr id = FSessao->NovaConsulta();
    id->GetSQL().SetText(QStringLiteral("select gen_id(CP_IDGEN, 1) from rdb$database"));
    id->Open();
    r.FieldByName(QStringLiteral("ID")).SetAsInteger(id->Fields()[0].AsInteger());
    for (const char* c : {"TIPO_DOC", "DOCUMENTO", "FORNECEDOR_ID", "BANCO", "AGENCIA", "CONTA_NO", "CHEQUE_NO",
                          "VALOR_ORIGINAL", "OBSERVACAO", "CATEGORIA_ID", "CONTA_ID", "PRIORIDADE", "NOTA_ID"})
        r.FieldByName(QLatin1String(c)).SetValue(Titulos.FieldByName(QLatin1String(c)).Value());
    restante.SetDesdobramento(Texto("DESDOBRAMENTO").isEmpty() ? QStringLiteral("A") : Texto("DESDOBRAMENTO").left(1));
    restante.SetDataEmissao(Date());
    const TDateTime vencto = DateOf(Titulos.FieldByName(QStringLiteral("DATA_VENCTO")).AsDateTime());
    const TDateTime novo = vencto.Value() > Date().Value() ? vencto : Date();
    restante.SetDataVencto(novo);
    restante.SetDataVenctoReal(novo);
    restante.SetValorNominal(Restante);
    restante.SetParentID(Titulos.FieldByName(QStringLiteral("ID")).Value());
    restante.SetDataHoraAtual(Now());
    restante.SetLancAutom(QStringLiteral("T"));
    restante.Post();
}

void TfrmDlgPropPagamento::CancelarTitulo() {
    if (!Titulos.FieldByName(QStringLiteral("DESPESA_ID")).IsNull())
        Recusar(QString::fromUtf8("Não é possível cancelar um título que foi gerado através de uma despesa"));
    const Currency n = Valor("VALOR_NOMINAL");
    const QString documento = Texto("DOCUMENTO");
    if (auto fornecedor = ContaDoFornecedor(*FSessao, Titulos.FieldByName(QStringLiteral("FORNECEDOR_ID")).Value())) {
        if (VarToStr(ContaEscolhida()) == QString::number(fornecedor->GetID()))
            Recusar(QString::fromUtf8("A conta destino não pode ser a mesma conta do fornecedor"));
        fornecedor->Debitar(Descricao(QStringLiteral("CANC DOC ") + documento), CodigoUsuarioAtual(), n,
                            Titulos.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime(), QVariant(),
                            Titulos.FieldByName(QStringLiteral("CATEGORIA_ID")).Value());
    }
    const QString sufixo = Texto("DESDOBRAMENTO").isEmpty() ? QStringLiteral("A") : Texto("DESDOBRAMENTO").left(1);
    GravarLogSistemaNaTransacao(
        Format(QString::fromUtf8("Título CR Cancelado: N° Doc: %s Cod. Fornecedor: %s Valor: R$ %8.2f"),
               {documento + QStringLiteral("/") + sufixo,
                Format(QStringLiteral("%.5d"), {Titulos.FieldByName(QStringLiteral("FORNECEDOR_ID")).AsInteger()}) +
                    QStringLiteral("-") + edtNome->Text(),
                n.ToDouble()}),
        6, FSessao->GetTransaction());
}

void TfrmDlgPropPagamento::Estornar() {
    const QString anterior = Texto("STATUS_ANT");
    const QString descricao = Descricao(QStringLiteral("ESTRN DOC No: ") + Texto("DOCUMENTO"));
    const TDateTime dataPgto = Titulos.FieldByName(QStringLiteral("DATA_PGTO")).AsDateTime();
    const int usuario = CodigoUsuarioAtual();
    auto fornecedor = ContaDoFornecedor(*FSessao, Titulos.FieldByName(QStringLiteral("FORNECEDOR_ID")).Value());
    if (anterior == QLatin1String("B")) {
        IConsultaPtr q = FSessao->NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("SELECT COUNT(*) FROM CONTASPAGAR WHERE PARENT_ID = :ID"));
        q->ParamByName(QStringLiteral("ID")).SetAsInteger(Titulos.FieldByName(QStringLiteral("ID")).AsInteger());
        q->Open();
        if (q->Fields()[0].AsInteger() > 0)
            Recusar(
                QString::fromUtf8("Não é possível estornar um título que tenha sido baixado parcialmente. Exclua o "
                                  "título gerado e tente novamente"));
        // Read before interest, fine and discount are cleared below.
        const TValoresPagamento v{Valor("VALOR_NOMINAL"), Valor("VALOR_PAGO"), Valor("JUROS"),
                                  Valor("MULTA"),         Valor("DESCONTO"),   Valor("VR_ABATIMENTO")};
        if (Texto("LENVIARCONTA") == QLatin1String("T")) {
            TContas pagadora(nullptr, FSessao->Contexto());
            pagadora.IgnorarBloqueio = true;
            if (!pagadora.FindByKey(Titulos.FieldByName(QStringLiteral("CONTA_ID")).Value()))
                throw uAppCore::EValidationError(QString::fromUtf8("Conta não encontrada"));
            pagadora.Creditar(descricao, usuario, v.Pago, dataPgto, QVariant(),
                              Titulos.FieldByName(QStringLiteral("CATEGORIA_ID")).Value());
        }
        // The settlement took the settled part of the debt, not the amount paid.
        if (fornecedor) fornecedor->Creditar(descricao, usuario, v.ParteQuitada(), dataPgto, QVariant(), QVariant());
    } else if (anterior == QLatin1String("C") && fornecedor) {
        // The cancellation took the face value; the reversal owes it again.
        fornecedor->Creditar(descricao, usuario, Valor("VALOR_NOMINAL"), Now(), QVariant(), QVariant());
    }
    for (const char* c : {"JUROS", "MULTA", "DESCONTO"})
        Titulos.FieldByName(QLatin1String(c)).SetAsCurrency(Currency());
}

void TfrmDlgPropPagamento::Corrigir() {
    if (!Titulos.FieldByName(QStringLiteral("DESPESA_ID")).IsNull())
        Recusar(QString::fromUtf8("Não é possível alterar um título que foi gerado através de uma despesa"));
    if (Texto("STATUS") == QLatin1String("B"))
        Recusar(QString::fromUtf8("Não é possível alterar um título já baixado"));
    if (VarToStr(Titulos.FieldByName(QStringLiteral("FORNECEDOR_ID")).Value()) != VarToStr(FAnterior.Fornecedor))
        Recusar(QString::fromUtf8("Não é possível alterar a titularidade do título"));
    const Currency diferenca = Valor("VALOR_NOMINAL") - FInstantaneo.ValorNominal;
    if (Difere(diferenca, Currency())) {
        if (auto fornecedor = ContaDoFornecedor(*FSessao, FAnterior.Fornecedor)) {
            const QString descricao = QString::fromUtf8("CORR VALOR DOC Nº") + Texto("DOCUMENTO");
            if (diferenca > Currency())
                fornecedor->Creditar(descricao, CodigoUsuarioAtual(), diferenca, Now(), QVariant(), QVariant());
            else
                fornecedor->Debitar(descricao, CodigoUsuarioAtual(), -diferenca, Now(), QVariant(), QVariant());
        }
    }
    RegistrarAlteracoes();
}

void TfrmDlgPropPagamento::RegistrarAlteracoes() {
    const TInstantaneo& s = FInstantaneo;
    const auto pessoa = [](const QVariant& Codigo, const QString& Nome) {
        return VarIsNull(Codigo) ? QString()
                                 : Format(QStringLiteral("%.6d"), {int(VarToInt(Codigo))}) + QStringLiteral("-") + Nome;
    };
    const auto data = [this](const char* Campo) { return Titulos.FieldByName(QLatin1String(Campo)).DisplayText(); };
    const QVariant fornecedor = Titulos.FieldByName(QStringLiteral("FORNECEDOR_ID")).Value();
    const QVariant nota = Titulos.FieldByName(QStringLiteral("NOTA_ID")).Value();
    const struct {
        const char* Rotulo;
        QString De, Para;
        bool Mudou;
    } linhas[] = {
        {"Fornecedor", Vazio(pessoa(FAnterior.Fornecedor, s.Nome)), pessoa(fornecedor, edtNome->Text()),
         VarToStr(fornecedor) != VarToStr(FAnterior.Fornecedor)},
        {"Vr. Original", Dinheiro2(s.ValorOriginal), Dinheiro2(Valor("VALOR_ORIGINAL")),
         Difere(Valor("VALOR_ORIGINAL"), s.ValorOriginal)},
        {"Desconto", Dinheiro2(s.Desconto), Dinheiro2(Valor("DESCONTO")), Difere(Valor("DESCONTO"), s.Desconto)},
        {"Abatimento", Dinheiro2(s.Abatimento), Dinheiro2(Valor("VR_ABATIMENTO")),
         Difere(Valor("VR_ABATIMENTO"), s.Abatimento)},
        {"Vr. Nominal", Dinheiro2(s.ValorNominal), Dinheiro2(Valor("VALOR_NOMINAL")),
         Difere(Valor("VALOR_NOMINAL"), s.ValorNominal)},
        {"Documento", Vazio(s.Documento), Texto("DOCUMENTO"), s.Documento != Texto("DOCUMENTO")},
        {"Desdobramento", Vazio(s.Desdobramento), Texto("DESDOBRAMENTO"), s.Desdobramento != Texto("DESDOBRAMENTO")},
        {"Categoria",
         s.CategoriaId.isEmpty() ? QStringLiteral("Vazio") : s.CategoriaId + QStringLiteral("-") + s.Categoria,
         Texto("CATEGORIA_ID") + QStringLiteral("-") + dlcbCategoria->currentText(),
         s.CategoriaId != Texto("CATEGORIA_ID")},
        {"Banco", Vazio(s.Banco), Texto("BANCO"), s.Banco != Texto("BANCO")},
        {"Agência", Vazio(s.Agencia), Texto("AGENCIA"), s.Agencia != Texto("AGENCIA")},
        {"Conta", Vazio(s.Conta), Texto("CONTA_NO"), s.Conta != Texto("CONTA_NO")},
        {"Cheque", Vazio(s.Cheque), Texto("CHEQUE_NO"), s.Cheque != Texto("CHEQUE_NO")},
        {"Emissão", Vazio(s.Emissao), data("DATA_EMISSAO"), s.Emissao != data("DATA_EMISSAO")},
        {"Vencimento", Vazio(s.Vencimento), data("DATA_VENCTO"), s.Vencimento != data("DATA_VENCTO")},
        {"Observação", Vazio(s.Observacao), Texto("OBSERVACAO"), s.Observacao != Texto("OBSERVACAO")},
        {"Situação", s.Situacao + QStringLiteral("-") + s.NomeSituacao,
         Texto("SITUACAO") + QStringLiteral("-") + dvcbSituacao->currentText(), s.Situacao != Texto("SITUACAO")},
        {"NF Número", Vazio(VarToStr(FAnterior.NotaId)), dlcbNota->currentText(),
         VarToStr(nota) != VarToStr(FAnterior.NotaId)},
    };
    const QString documento = Texto("DOCUMENTO") + QStringLiteral("/") + Texto("DESDOBRAMENTO");
    const QString titular = pessoa(fornecedor, edtNome->Text());
    for (const auto& l : linhas) {
        if (!l.Mudou) continue;
        GravarLogSistemaNaTransacao(
            Format(QString::fromUtf8(
                       "Título CP Alterado (%s) No. Doc: %s  Fornecedor: %s Valor: R$ %8.2f  -  de (%s) para (%s)"),
                   {QString::fromUtf8(l.Rotulo), documento, titular, Valor("VALOR_NOMINAL").ToDouble(), l.De, l.Para}),
            4, FSessao->GetTransaction());
    }
}
