#include "uPaginaFinanceiro.h"

#include "fmDlgConfiguracoes.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Servicos.h>
#include <StdCtrls.h>
#include <dmConfig.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include "uCamposPaginas.h"
#include <uQD_Proc.h>
#include <ztButton.h>
#include <ztCheckBox.h>
#include <ztFunc.h>

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

#include <algorithm>

TLocalizarAgenteCobrancaFunc LocalizarAgenteCobranca;
TPesquisarAgenteCobrancaFunc PesquisarAgenteCobranca;

namespace uPaginaFinanceiro_impl {

// Set by Delete: the user emptied the look-up on purpose.
const char* const Limpa = "qd_limpa";

// The rows of a shared look-up as items: the text shown, the key as data.
void PreencherLista(QComboBox* Lista, const IConsultaPtr& Consulta, const QString& Chave, const QString& Texto) {
    Lista->clear();
    if (!Consulta) return;
    for (Consulta->First(); !Consulta->Eof(); Consulta->Next())
        Lista->addItem(Consulta->FieldByName(Texto).AsString(), Consulta->FieldByName(Chave).Value());
    Consulta->First();
}

// Keys come back from the database as numbers or texts of varying width.
void SelecionarChave(QComboBox* Lista, const QVariant& Chave) {
    Lista->setProperty(Limpa, false);
    int indice = -1;
    if (!Chave.isNull() && Chave.isValid())
        for (int i = 0; i < Lista->count() && indice < 0; ++i)
            if (Lista->itemData(i).toString().trimmed() == Chave.toString().trimmed()) indice = i;
    Lista->setCurrentIndex(indice);
}

// The key to store: the picked item's; Null once the user cleared the list;
// otherwise (a stored key no item has) Atual, so an untouched save keeps it.
QVariant ChaveDaLista(const QComboBox* Lista, const QVariant& Atual) {
    if (Lista->currentIndex() >= 0) return Lista->currentData();
    return Lista->property(Limpa).toBool() ? QVariant() : Atual;
}

// The same letters in any order are the same choice.
bool MesmosTipos(QString A, QString B) {
    std::sort(A.begin(), A.end());
    std::sort(B.begin(), B.end());
    return A == B;
}

bool MesmaChave(const QVariant& A, const QVariant& B) {
    const bool nulaA = A.isNull() || !A.isValid(), nulaB = B.isNull() || !B.isValid();
    return nulaA || nulaB ? nulaA == nulaB : A.toString().trimmed() == B.toString().trimmed();
}

template <class G, class S>
void AlterarChave(G Get, S Set, const QVariant& Valor) {
    if (!MesmaChave((Config->*Get)(), Valor)) (Config->*Set)(Valor);
}

TztEdit* EditDias(QWidget* Pai, const QString& Nome) {
    auto* edit = new TztEdit(Pai, Nome);
    edit->SetEditStyle(esInteger);
    edit->SetAlignment(taRightJustify);
    edit->setFixedWidth(50);
    return edit;
}

TNumEdit* EditPercentual(QWidget* Pai, const QString& Nome) {
    // Shown with both decimals ("2,50"), without the currency sign.
    auto* edit = new TNumEdit(Pai, Nome);
    edit->SetEditStyle(esCurrency);
    edit->SetDisplaySymbol(false);
    edit->SetDecimals(2);
    edit->SetAlignment(taRightJustify);
    edit->setFixedWidth(70);
    return edit;
}

}  // namespace uPaginaFinanceiro_impl

using namespace uPaginaFinanceiro_impl;

TPaginaFinanceiro::TPaginaFinanceiro(TfrmDlgConfiguracoes& Dialogo)
    : TPaginaConfiguracoes(Dialogo, QStringLiteral("tbsFinanceiro"),
                           QStringLiteral("Configurações relativas ao setor Financeiro"), true) {
    auto Rotulo = [this](const QString& Texto) { return new QLabel(Texto, this); };
    auto Caixa = [this](const char* Nome, const QString& Texto) {
        auto* caixa = new TztCheckBox(this, QString::fromLatin1(Nome));
        caixa->SetCaption(Texto);
        return caixa;
    };
    auto Lista = [this](const char* Nome) {
        auto* lista = new QComboBox(this);
        lista->setObjectName(QString::fromLatin1(Nome));
        return lista;
    };
    auto Memo = [this](const QString& Nome, int Altura) {
        auto* memo = new QPlainTextEdit(this);
        memo->setObjectName(Nome);
        memo->setFixedHeight(Altura);
        return memo;
    };

    QGridLayout* g = NovoGrupo(QStringLiteral("Configurações gerais"));
    chkControlarCredito = Caixa("chkControlarCredito", QStringLiteral("Controlar crédito do cliente"));
    g->addWidget(chkControlarCredito, 0, 0, 1, 3);
    g->addWidget(Rotulo(QStringLiteral("Juros de Mora ao Mês:")), 1, 0);
    edtJurosMora = EditPercentual(this, QStringLiteral("edtJurosMora"));
    g->addWidget(edtJurosMora, 1, 1);
    g->addWidget(Rotulo(QStringLiteral("%")), 1, 2);
    g->addWidget(Rotulo(QStringLiteral("Multa por Atraso no Pagamento:")), 2, 0);
    edtMultaPorAtraso = EditPercentual(this, QStringLiteral("edtMultaPorAtraso"));
    g->addWidget(edtMultaPorAtraso, 2, 1);
    g->addWidget(Rotulo(QStringLiteral("%")), 2, 2);
    chkBaixarTitulosAuto = Caixa("chkBaixarTitulosAuto", QStringLiteral("Baixar títulos automaticamente após"));
    g->addWidget(chkBaixarTitulosAuto, 3, 0);
    edtDiasBxAuto = EditDias(this, QStringLiteral("edtDiasBxAuto"));
    g->addWidget(edtDiasBxAuto, 3, 1);
    g->addWidget(Rotulo(QStringLiteral("dias")), 3, 2);
    g->addWidget(Rotulo(QStringLiteral("Conta p/ crédito dos valores:")), 4, 0);
    cboContaBxAuto = Lista("cboContaBxAuto");
    g->addWidget(cboContaBxAuto, 4, 1, 1, 3);
    chkBloquearContaAuto =
        Caixa("chkBloquearContaAuto", QStringLiteral("Bloquear conta do cliente automaticamente após atraso de"));
    g->addWidget(chkBloquearContaAuto, 5, 0);
    edtDiasBloqueioCliente = EditDias(this, QStringLiteral("edtDiasBloqueioCliente"));
    g->addWidget(edtDiasBloqueioCliente, 5, 1);
    g->addWidget(Rotulo(QStringLiteral("dias")), 5, 2);
    g->addWidget(Rotulo(QStringLiteral("Observação padrão para duplicata")), 6, 0, 1, 4);
    memObsAdicParaDuplicata = Memo(QStringLiteral("memObsAdicParaDuplicata"), 50);
    g->addWidget(memObsAdicParaDuplicata, 7, 0, 1, 4);
    g->setColumnStretch(3, 1);

    g = NovoGrupo(QStringLiteral("Situações padrão"));
    g->addWidget(Rotulo(QStringLiteral("Situação padrão p/ baixa de títulos:")), 0, 0);
    cboSituacoesBaixaTitulos = Lista("cboSituacoesBaixaTitulos");
    g->addWidget(cboSituacoesBaixaTitulos, 0, 1);
    for (int n = 0; n < 5; ++n) {
        g->addWidget(Rotulo(QStringLiteral("Situação %1:").arg(n + 1)), n + 1, 0);
        edtSituacao[n] = new TztEdit(this, QStringLiteral("edtSituacao%1").arg(n + 1));
        g->addWidget(edtSituacao[n], n + 1, 1);
    }
    g->setColumnStretch(2, 1);

    g = NovoGrupo(QStringLiteral("Tipos de Documento"));
    chkCheque = Caixa("chkCheque", QStringLiteral("CHEQUE"));
    chkDuplicata = Caixa("chkDuplicata", QStringLiteral("DUPLICATA"));
    chkCartao = Caixa("chkCartao", QStringLiteral("CARTÃO"));
    chkBoleto = Caixa("chkBoleto", QStringLiteral("BOLETO"));
    chkOutro = Caixa("chkOutro", QStringLiteral("OUTRO"));
    chkFatura = Caixa("chkFatura", QStringLiteral("FATURA"));
    int coluna = 0;
    for (const auto& [caixa, letra] : TiposDoc()) g->addWidget(caixa, 0, coluna++);

    g = NovoGrupo(QStringLiteral("Observações para cobrança via Mala Direta"));
    for (int n = 0; n < 4; ++n) {
        g->addWidget(Rotulo(QStringLiteral("Nivel %1:").arg(n + 1)), n, 0, Qt::AlignTop);
        memMalaDireta[n] = Memo(QStringLiteral("memMalaDireta%1").arg(n + 1), 40);
        g->addWidget(memMalaDireta[n], n, 1);
    }

    g = NovoGrupo(QStringLiteral("Emissão de boleto"));
    g->addWidget(Rotulo(QStringLiteral("Agente de cobrança padrão para emissão de boletos:")), 0, 0, 1, 3);
    edtCodigoAgenteCobranca = EditDias(this, QStringLiteral("edtCodigoAgenteCobranca"));
    edtCodigoAgenteCobranca->setFixedWidth(60);
    g->addWidget(edtCodigoAgenteCobranca, 1, 0);
    spdFindAgenteCobranca = new TSpeedButton(this, QStringLiteral("spdFindAgenteCobranca"));
    spdFindAgenteCobranca->setToolTip(QStringLiteral("Pesquisar agente de cobrança (F3)"));
    g->addWidget(spdFindAgenteCobranca, 1, 1);
    edtNomeAgenteCobranca = new TztEdit(this, QStringLiteral("edtNomeAgenteCobranca"));
    edtNomeAgenteCobranca->SetReadOnly(true);
    edtNomeAgenteCobranca->setFocusPolicy(Qt::NoFocus);
    g->addWidget(edtNomeAgenteCobranca, 1, 2);
    g->addWidget(Rotulo(QStringLiteral("Arquivo de impressão do boleto (BoletoFR.fr3)")), 2, 0, 1, 3);
    edtArquivoBoletoFastResport = new TztEdit(this, QStringLiteral("edtArquivoBoletoFastResport"));
    g->addWidget(edtArquivoBoletoFastResport, 3, 0, 1, 3);
    btnLocalizarArquivoBoletoFastReport = new TztButton(this, QStringLiteral("btnLocalizarArquivoBoletoFastReport"));
    btnLocalizarArquivoBoletoFastReport->SetCaption(QStringLiteral("..."));
    btnLocalizarArquivoBoletoFastReport->setFixedSize(25, 22);
    btnLocalizarArquivoBoletoFastReport->setToolTip(QStringLiteral("Localizar o arquivo (F3)"));
    g->addWidget(btnLocalizarArquivoBoletoFastReport, 3, 3);
    g->setColumnStretch(2, 1);

    g = NovoGrupo(QStringLiteral("Impressão de Comprovante de Crédito por Devolução de Venda"));
    chkImprimirSaldoCreditoNoCompCredito =
        Caixa("chkImprimirSaldoCreditoNoCompCredito", QStringLiteral("Imprimir saldo do crédito no comprovante"));
    g->addWidget(chkImprimirSaldoCreditoNoCompCredito, 0, 0);
    chkMascararCPFCNPJCompCredito =
        Caixa("chkMascararCPFCNPJCompCredito", QStringLiteral("Mascarar CPF/CNPJ do cliente no comprovante "));
    g->addWidget(chkMascararCPFCNPJCompCredito, 1, 0);

    g = NovoGrupo(QStringLiteral("Faturas de Comissões dos Vendedores/Corretores"));
    g->addWidget(Rotulo(QStringLiteral("Categoria:")), 0, 0);
    dlcbCategoriaDespesasComissoes = Lista("dlcbCategoriaDespesasComissoes");
    g->addWidget(dlcbCategoriaDespesasComissoes, 0, 1);
    g->setColumnStretch(1, 1);

    g = NovoGrupo(QStringLiteral("Recebimentos de Contas (Caixa)"));
    chkPermiteConverterValorExcedenteEmCredito =
        Caixa("chkPermiteConverterValorExcedenteEmCredito",
              QStringLiteral("Permite converter o valor excedente em crédito/adiantamento"));
    g->addWidget(chkPermiteConverterValorExcedenteEmCredito, 0, 0);

    // The station's own: the login each cash desk's database is read with
    // by "Status Atual dos PDVs"; the password is kept ciphered.
    g = NovoGrupo(QString::fromUtf8("Status Atual dos PDVs (acesso aos bancos de dados dos caixas)"));
    g->addWidget(Rotulo(QString::fromUtf8("Usuário:")), 0, 0);
    edtUsuarioPdvs = new TztEdit(this, QStringLiteral("edtUsuarioPdvs"));
    edtUsuarioPdvs->SetMaxLength(31);
    g->addWidget(edtUsuarioPdvs, 0, 1);
    g->addWidget(Rotulo(QStringLiteral("Senha:")), 1, 0);
    edtSenhaPdvs = new TztEdit(this, QStringLiteral("edtSenhaPdvs"));
    edtSenhaPdvs->SetMaxLength(64);
    g->addWidget(edtSenhaPdvs, 1, 1);
    spdVerSenhaPdvs = new TSpeedButton(this, QStringLiteral("spdVerSenhaPdvs"));
    uCamposPaginas::MascararSegredo(*edtSenhaPdvs, *spdVerSenhaPdvs);
    g->addWidget(spdVerSenhaPdvs, 1, 2);
    g->setColumnStretch(1, 1);

    g = NovoGrupo(QStringLiteral("Geração de duplicatas a pagar (compras)"));
    g->addWidget(Rotulo(QStringLiteral("Categoria de pagamento:")), 0, 0);
    dlcbCategoriaCompras = Lista("dlcbCategoriaCompras");
    g->addWidget(dlcbCategoriaCompras, 0, 1);
    g->addWidget(Rotulo(QStringLiteral("Banco padrão:")), 1, 0);
    dlcbBancoPadrao = Lista("dlcbBancoPadrao");
    g->addWidget(dlcbBancoPadrao, 1, 1);
    g->setColumnStretch(1, 1);
    dlcbCategoriaCompras->installEventFilter(this);
    dlcbBancoPadrao->installEventFilter(this);

    Ligar(chkBloquearContaAuto, &QCheckBox::clicked, this,
          [this] { edtDiasBloqueioCliente->setEnabled(chkBloquearContaAuto->Checked()); });
    ExigirFaixa(edtJurosMora, 0, 100);
    // A failed look-up empties both edits and lets the focus go where the
    // user sent it.
    Ligar(edtCodigoAgenteCobranca, &TztCustomEdit::Exit, this,
          [this] { Guard([this] { edtCodigoAgenteCobrancaExit(); }); });
    Ligar(spdFindAgenteCobranca, &QToolButton::clicked, this, &TPaginaFinanceiro::spdFindAgenteCobrancaClick);
    Ligar(btnLocalizarArquivoBoletoFastReport, &QPushButton::clicked, this,
          &TPaginaFinanceiro::btnLocalizarArquivoBoletoFastReportClick);
}

QList<QPair<TztCheckBox*, QChar>> TPaginaFinanceiro::TiposDoc() const {
    return {{chkCheque, u'C'}, {chkDuplicata, u'D'}, {chkCartao, u'T'},
            {chkBoleto, u'B'}, {chkOutro, u'O'},     {chkFatura, u'F'}};
}

void TPaginaFinanceiro::Criar() {
    cboContaBxAuto->clear();
    IConsultaPtr contas = ConsultaFactory->NovaConsulta();
    contas->GetSQL().SetText(
        QStringLiteral("select id, nome from contas where tipo = 'D' and cliente_id is null "
                       "and acodempresa = :acodempresa order by nome"));
    contas->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    contas->Open();
    if (!contas->IsEmpty()) cboContaBxAuto->addItem(QStringLiteral("Nenhuma"), 0);
    for (; !contas->Eof(); contas->Next())
        cboContaBxAuto->addItem(contas->FieldByName(QStringLiteral("nome")).AsString(),
                                contas->FieldByName(QStringLiteral("id")).AsInteger());

    cboSituacoesBaixaTitulos->clear();
    for (const char* codigo : {"A", "B", "C"})
        cboSituacoesBaixaTitulos->addItem(NomeSituacaoTitulo(QString::fromLatin1(codigo)));

    const TfrmDlgConfiguracoes& d = Dialogo();
    PreencherLista(dlcbCategoriaDespesasComissoes, d.ConsultaCategoriasComissoes(), QStringLiteral("acodcategoria"),
                   QStringLiteral("adescricao"));
    PreencherLista(dlcbCategoriaCompras, d.ConsultaCategoriasCompras(), QStringLiteral("acodcategoria"),
                   QStringLiteral("adescricao"));
    PreencherLista(dlcbBancoPadrao, d.ConsultaBancos(), QStringLiteral("acodbanco"), QStringLiteral("adescricao"));

    QPixmap lupa;
    CarregarImagemDaBarra(24, lupa);
    spdFindAgenteCobranca->SetGlyph(lupa);
    if (lupa.isNull()) spdFindAgenteCobranca->SetCaption(QStringLiteral("..."));
}

void TPaginaFinanceiro::Carregar() {
    chkControlarCredito->SetChecked(Config->GetControlarCredito());
    edtJurosMora->SetAsFloat(Config->GetJurosMora());
    edtMultaPorAtraso->SetAsFloat(Config->GetPercMulta());
    chkBaixarTitulosAuto->SetChecked(Config->GetBaixaAuto());
    edtDiasBxAuto->SetAsInteger(Config->GetDiasBxAuto());
    // Null picks "Nenhuma"; an account not in the list leaves none picked.
    const QVariant conta = Config->GetBxContaId();
    if (conta.isNull() || !conta.isValid())
        cboContaBxAuto->setCurrentIndex(cboContaBxAuto->count() > 0 ? 0 : -1);
    else
        cboContaBxAuto->setCurrentIndex(cboContaBxAuto->findData(conta.toInt()));
    chkBloquearContaAuto->SetChecked(Config->GetBloquearContaAutoNDiasAtraso());
    edtDiasBloqueioCliente->SetAsInteger(Config->GetDiasAtrasoContas());
    edtDiasBloqueioCliente->setEnabled(chkBloquearContaAuto->Checked());
    MostrarIndice(cboSituacoesBaixaTitulos, GetLocalConfig().GetSituacaoPadrao());
    memObsAdicParaDuplicata->setPlainText(Config->GetObsDefaultDuplicata());
    for (int n = 0; n < 5; ++n) edtSituacao[n]->SetText(Config->GetSituacao(n + 1));
    const QString tipos = Config->GetTiposDoc();
    for (const auto& [caixa, letra] : TiposDoc()) caixa->SetChecked(tipos.contains(letra));
    memMalaDireta[0]->setPlainText(Config->GetCobranca1());
    memMalaDireta[1]->setPlainText(Config->GetCobranca2());
    memMalaDireta[2]->setPlainText(Config->GetCobranca3());
    memMalaDireta[3]->setPlainText(Config->GetCobranca4());

    const int agente = Config->GetAgenteCobrancaEmissaoBoleto();
    edtCodigoAgenteCobranca->SetText(agente < 1 ? QString() : QString::number(agente));
    QString nome;
    if (!(LocalizarAgenteCobranca && LocalizarAgenteCobranca(agente, nome))) nome.clear();
    edtNomeAgenteCobranca->SetText(nome);
    FArquivoBoletoCarregado = GetLocalConfig().GetArquivoBoletoFastReport();
    FArquivoBoletoDefinido = GetLocalConfig().ArquivoBoletoFastReportDefinido();
    FArquivoBoletoAceito.clear();
    edtArquivoBoletoFastResport->SetText(FArquivoBoletoCarregado);
    edtUsuarioPdvs->SetText(GetLocalConfig().GetUsuarioPdvs());
    // A value the file holds that this installation did not cipher is no
    // password: the field stays empty for the user to type it again.
    try {
        edtSenhaPdvs->SetText(GetLocalConfig().GetSenhaPdvs());
    } catch (const uAppCore::EValidationError&) {
        edtSenhaPdvs->SetText(QString());
    }

    chkImprimirSaldoCreditoNoCompCredito->SetChecked(Config->GetImpSaldoCreditoCompCredito());
    chkMascararCPFCNPJCompCredito->SetChecked(Config->GetMascararCPFCNPJCompCredito());
    SelecionarChave(dlcbCategoriaDespesasComissoes, Config->GetIdCategoriaComissoes());
    chkPermiteConverterValorExcedenteEmCredito->SetChecked(Config->GetPermAdiantRecTitulos());
    SelecionarChave(dlcbCategoriaCompras, Config->GetCategoriaIdCompras());
    SelecionarChave(dlcbBancoPadrao, Config->GetCodBancoPadrao());
}

void TPaginaFinanceiro::Validar() {
    if (chkBloquearContaAuto->Checked() && edtDiasBloqueioCliente->AsInteger() < 0)
        Erro(edtDiasBloqueioCliente,
             QStringLiteral("Quantidade de dias para bloqueio da conta do cliente por atraso inválido. Informe um "
                            "valor maior ou igual a zero e tente novamente"));
}

QString TPaginaFinanceiro::MontarTiposDoc() const {
    QString texto;
    for (const auto& [caixa, letra] : TiposDoc())
        if (caixa->Checked()) texto += letra;
    return texto;
}

void TPaginaFinanceiro::GravarEmpresa() {
    using C = TConfig;
    Alterar(&C::GetControlarCredito, &C::SetControlarCredito, chkControlarCredito->Checked());
    Alterar(&C::GetJurosMora, &C::SetJurosMora, edtJurosMora->AsFloat());
    Alterar(&C::GetPercMulta, &C::SetPercMulta, edtMultaPorAtraso->AsFloat());
    Alterar(&C::GetBaixaAuto, &C::SetBaixaAuto, chkBaixarTitulosAuto->Checked());
    Alterar(&C::GetDiasBxAuto, &C::SetDiasBxAuto, static_cast<int>(edtDiasBxAuto->AsInteger()));
    // "Nenhuma" stores Null; a stored account the list lacks is kept.
    const int conta = cboContaBxAuto->currentIndex();
    AlterarChave(&C::GetBxContaId, &C::SetBxContaId,
                 conta > 0    ? cboContaBxAuto->currentData()
                 : conta == 0 ? QVariant()
                              : Config->GetBxContaId());
    Alterar(&C::GetBloquearContaAutoNDiasAtraso, &C::SetBloquearContaAutoNDiasAtraso, chkBloquearContaAuto->Checked());
    Alterar(&C::GetDiasAtrasoContas, &C::SetDiasAtrasoContas, static_cast<int>(edtDiasBloqueioCliente->AsInteger()));
    // The setter keeps 200 characters: compare what it would store.
    Alterar(&C::GetObsDefaultDuplicata, &C::SetObsDefaultDuplicata, memObsAdicParaDuplicata->toPlainText().left(200));
    for (int n = 0; n < 5; ++n)
        if (Config->GetSituacao(n + 1) != edtSituacao[n]->Text()) Config->SetSituacao(n + 1, edtSituacao[n]->Text());
    if (!MesmosTipos(Config->GetTiposDoc(), MontarTiposDoc())) Config->SetTiposDoc(MontarTiposDoc());
    Alterar(&C::GetCobranca1, &C::SetCobranca1, memMalaDireta[0]->toPlainText());
    Alterar(&C::GetCobranca2, &C::SetCobranca2, memMalaDireta[1]->toPlainText());
    Alterar(&C::GetCobranca3, &C::SetCobranca3, memMalaDireta[2]->toPlainText());
    Alterar(&C::GetCobranca4, &C::SetCobranca4, memMalaDireta[3]->toPlainText());
    // An empty code keeps the agent stored before.
    if (const int agente = static_cast<int>(edtCodigoAgenteCobranca->AsInteger()); agente > 0)
        Alterar(&C::GetAgenteCobrancaEmissaoBoleto, &C::SetAgenteCobrancaEmissaoBoleto, agente);
    Alterar(&C::GetImpSaldoCreditoCompCredito, &C::SetImpSaldoCreditoCompCredito,
            chkImprimirSaldoCreditoNoCompCredito->Checked());
    Alterar(&C::GetMascararCPFCNPJCompCredito, &C::SetMascararCPFCNPJCompCredito,
            chkMascararCPFCNPJCompCredito->Checked());
    AlterarChave(&C::GetIdCategoriaComissoes, &C::SetIdCategoriaComissoes,
                 ChaveDaLista(dlcbCategoriaDespesasComissoes, Config->GetIdCategoriaComissoes()));
    Alterar(&C::GetPermAdiantRecTitulos, &C::SetPermAdiantRecTitulos,
            chkPermiteConverterValorExcedenteEmCredito->Checked());
    AlterarChave(&C::GetCategoriaIdCompras, &C::SetCategoriaIdCompras,
                 ChaveDaLista(dlcbCategoriaCompras, Config->GetCategoriaIdCompras()));
    AlterarChave(&C::GetCodBancoPadrao, &C::SetCodBancoPadrao,
                 ChaveDaLista(dlcbBancoPadrao, Config->GetCodBancoPadrao()));
}

void TPaginaFinanceiro::ValidarEstacao() {
    const QString arquivo = edtArquivoBoletoFastResport->Text();
    // Only a station that prints boletos needs the file: one that named it,
    // before or in this dialog. The default name alone says nothing.
    if (arquivo.trimmed().isEmpty() || (!FArquivoBoletoDefinido && arquivo == FArquivoBoletoCarregado)) return;
    if (arquivo == FArquivoBoletoAceito) return;
    const QFileInfo info(arquivo);
    if (info.isFile() && info.suffix().toLower() == QStringLiteral("fr3")) return;
    Mostrar(edtArquivoBoletoFastResport);
    Confirmar(QStringLiteral("Arquivo (%1) para impressão do boleto não localizado ou é inválido\r\n"
                             "Deseja continuar mesmo assim?")
                  .arg(arquivo));
    FArquivoBoletoAceito = arquivo;
}

void TPaginaFinanceiro::GravarEstacao(TLocalConfig& Local) {
    Alterar(Local, &TLocalConfig::GetSituacaoPadrao, &TLocalConfig::SetSituacaoPadrao,
            IndiceOu(cboSituacoesBaixaTitulos, Local.GetSituacaoPadrao()));
    Alterar(Local, &TLocalConfig::GetArquivoBoletoFastReport, &TLocalConfig::SetArquivoBoletoFastReport,
            edtArquivoBoletoFastResport->Text());
    Alterar(Local, &TLocalConfig::GetUsuarioPdvs, &TLocalConfig::SetUsuarioPdvs, edtUsuarioPdvs->Text().trimmed());
    // An unreadable value is written again whatever was typed.
    bool igual = false;
    try {
        igual = Local.GetSenhaPdvs() == edtSenhaPdvs->Text();
    } catch (const uAppCore::EValidationError&) {
    }
    if (!igual) Local.SetSenhaPdvs(edtSenhaPdvs->Text());
}

bool TPaginaFinanceiro::Pesquisar(QWidget* Controle) {
    if (Controle == edtCodigoAgenteCobranca)
        spdFindAgenteCobrancaClick();
    else if (Controle == edtArquivoBoletoFastResport)
        btnLocalizarArquivoBoletoFastReportClick();
    else
        return false;
    return true;
}

void TPaginaFinanceiro::edtCodigoAgenteCobrancaExit() {
    const QString codigo = edtCodigoAgenteCobranca->Text().trimmed();
    if (codigo.isEmpty()) return;
    QString nome;
    bool numero = false;
    const int valor = codigo.toInt(&numero);
    if (!(numero && LocalizarAgenteCobranca && LocalizarAgenteCobranca(valor, nome))) {
        edtCodigoAgenteCobranca->clear();
        edtNomeAgenteCobranca->clear();
        throw uAppCore::ERecNotFoundError(QStringLiteral("Agente de cobrança não cadastrado ou é inválido."));
    }
    edtNomeAgenteCobranca->SetText(nome);
}

void TPaginaFinanceiro::spdFindAgenteCobrancaClick() {
    if (!(UsuarioLogado && UsuarioLogado->Permissoes().PodeConsultar(QStringLiteral("CAD_AGENTES_COB"))))
        throw Exception(QStringLiteral("Acesso negado"));
    int codigo = 0;
    QString nome;
    if (PesquisarAgenteCobranca && PesquisarAgenteCobranca(codigo, nome)) {
        edtCodigoAgenteCobranca->SetText(QString::number(codigo));
        edtNomeAgenteCobranca->SetText(nome);
    }
}

void TPaginaFinanceiro::btnLocalizarArquivoBoletoFastReportClick() {
    QString arquivo = TServicos::Arquivos().AbrirArquivo(QStringLiteral("Arquivo de impressão do boleto"),
                                                         PastaDoPrograma(), QStringLiteral("Fast Report (*.fr3)"));
    if (arquivo.isEmpty()) return;
    if (QFileInfo(arquivo).suffix().isEmpty()) arquivo += QStringLiteral(".fr3");
    edtArquivoBoletoFastResport->SetText(arquivo);
}

bool TPaginaFinanceiro::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(Evento)->key() == Qt::Key_Delete &&
        (Objeto == dlcbCategoriaCompras || Objeto == dlcbBancoPadrao)) {
        static_cast<QComboBox*>(Objeto)->setCurrentIndex(-1);
        Objeto->setProperty(Limpa, true);
        return true;
    }
    return TPaginaConfiguracoes::eventFilter(Objeto, Evento);
}
