#include "fmDlgNFCPCR_Completo.h"

#include "uCreditoClienteTela.h"
#include "uCreditoCliente.h"

#include <Classes.h>
#include <CustomEdit.h>
#include <Guard.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmAgentesCobranca.h>
#include <dmConsulta.h>
#include <dmImageLists.h>
#include <fmDlgPesquisaCliente.h>
#include <uAppCore.h>
#include <uQD_Proc.h>
#include <ztButton.h>
#include <ztDialogs.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

TfrmDlgNFCPCR_Completo::TfrmDlgNFCPCR_Completo(QWidget* Owner) : TfrmDlgNFCPCR(Owner) {
    if (Connection) FSessao = Connection->NovaSessao();
    CriarComponentes();
    CarregarListas();
    MostrarCamposTipo();
}

void TfrmDlgNFCPCR_Completo::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgNFCPCR_Completo"));
    SetClientSize(700, 720);
    auto* grade = new QGridLayout(Extras());
    grade->setContentsMargins(0, 0, 0, 0);
    auto rotulo = [this](QLabel*& L, const char* Nome, const char* Texto, QWidget* Parceiro) {
        L = new QLabel(QString::fromUtf8(Texto), Extras());
        L->setObjectName(QLatin1String(Nome));
        L->setBuddy(Parceiro);
        return L;
    };
    auto edit = [this](TztEdit*& E, const char* Nome, int Largura, int Maximo) {
        E = new TztEdit(Extras(), QLatin1String(Nome));
        E->setFixedWidth(Largura);
        E->SetMaxLength(Maximo);
        return E;
    };
    auto combo = [this](QComboBox*& C, const char* Nome, int Largura) {
        C = new QComboBox(Extras());
        C->setObjectName(QLatin1String(Nome));
        C->setFixedWidth(Largura);
        return C;
    };
    combo(cboTipoDocumento, "cboTipoDocumento", 180);
    combo(cboSituacao, "cboSituacao", 180);
    combo(cboAgente, "cboAgente", 280);
    grade->addWidget(rotulo(lblTipoDocumento, "lblTipoDocumento", "Tipo de Documento", cboTipoDocumento), 0, 0);
    grade->addWidget(cboTipoDocumento, 0, 1);
    grade->addWidget(rotulo(lblSituacao, "lblSituacao", "Situação", cboSituacao), 0, 2);
    grade->addWidget(cboSituacao, 0, 3, 1, 3);
    grade->addWidget(rotulo(lblAgente, "lblAgente", "Agente de Cobrança", cboAgente), 1, 0);
    grade->addWidget(cboAgente, 1, 1, 1, 5);
    grade->addWidget(rotulo(lblAgencia, "lblAgencia", "Agencia", edit(edtAgencia, "edtAgencia", 80, 10)), 2, 0);
    grade->addWidget(edtAgencia, 2, 1);
    grade->addWidget(rotulo(lblConta, "lblConta", "Conta", edit(edtConta, "edtConta", 110, 15)), 2, 2);
    grade->addWidget(edtConta, 2, 3);
    grade->addWidget(rotulo(lblNumCheque, "lblNumCheque", "Nº Cheque", edit(edtNumCheque, "edtNumCheque", 90, 10)), 3, 0);
    grade->addWidget(edtNumCheque, 3, 1);
    grade->addWidget(rotulo(lblC3, "lblC3", "C3", edit(edtC3, "edtC3", 40, 1)), 3, 2);
    grade->addWidget(edtC3, 3, 3);
    edit(edtEmitente, "edtEmitente", 80, 10);
    edtEmitente->SetOptions(foNumeric);
    btnPesqEmitente = new QToolButton(Extras());
    btnPesqEmitente->setObjectName(QStringLiteral("btnPesqEmitente"));
    QPixmap lupa;
    CarregarImagemDaBarra(24, lupa);
    btnPesqEmitente->setIcon(lupa);
    edit(edtNomeEmitente, "edtNomeEmitente", 330, 60);
    edtNomeEmitente->SetReadOnly(true);
    edtNomeEmitente->SetColor(QColor(0xC0, 0xC0, 0xC0));
    edtNomeEmitente->setFocusPolicy(Qt::NoFocus);
    grade->addWidget(rotulo(lblEmitente, "lblEmitente", "Emitente", edtEmitente), 4, 0);
    auto* linhaEmitente = new QHBoxLayout;
    linhaEmitente->addWidget(edtEmitente);
    linhaEmitente->addWidget(btnPesqEmitente);
    linhaEmitente->addWidget(edtNomeEmitente);
    linhaEmitente->addStretch(1);
    grade->addLayout(linhaEmitente, 4, 1, 1, 5);
    grade->addWidget(rotulo(lblCPFEmitente, "lblCPFEmitente", "CPF Emitente", edit(edtCPFEmitente, "edtCPFEmitente", 130, 14)),
                     5, 0);
    edtCPFEmitente->SetAcceptChars(QStringLiteral(".-"));
    grade->addWidget(edtCPFEmitente, 5, 1);
    grade->addWidget(
        rotulo(lblCNPJEmitente, "lblCNPJEmitente", "CNPJ Emitente", edit(edtCNPJEmitente, "edtCNPJEmitente", 150, 18)), 5, 2);
    edtCNPJEmitente->SetAcceptChars(QStringLiteral("./-"));
    grade->addWidget(edtCNPJEmitente, 5, 3);
    grade->addWidget(rotulo(lblObservacoes, "lblObservacoes", "Observações", edit(edtObservacoes, "edtObservacoes", 420, 80)),
                     6, 0);
    grade->addWidget(edtObservacoes, 6, 1, 1, 5);
    grade->addWidget(
        rotulo(lblNumDocumento, "lblNumDocumento", "Nº Documento", edit(edtNumDocumento, "edtNumDocumento", 160, 20)), 7, 0);
    grade->addWidget(edtNumDocumento, 7, 1);
    edit(edtDesdobramento, "edtDesdobramento", 40, 3);
    grade->addWidget(edtDesdobramento, 7, 2);
    grade->setColumnStretch(5, 1);
    Ligar(edtDesdobramento, &QLineEdit::textEdited, this, [this](const QString& Texto) {
        const int cursor = edtDesdobramento->cursorPosition();
        edtDesdobramento->setText(Texto.toUpper());
        edtDesdobramento->setCursorPosition(cursor);
    });

    Ligar(cboTipoDocumento, &QComboBox::currentIndexChanged, this, [this] { cboTipoDocumentoChange(); });
    Ligar(edtEmitente, &TztCustomEdit::Exit, this, [this] { edtEmitenteExit(); });
    Ligar(edtCPFEmitente, &TztCustomEdit::Exit, this, [this] { edtCPFEmitenteExit(); });
    Ligar(edtCNPJEmitente, &TztCustomEdit::Exit, this, [this] { edtCNPJEmitenteExit(); });
    Ligar(btnPesqEmitente, &QToolButton::clicked, this, [this] { PesquisarEmitente(); });

    QWidget* antes = cboContaContabil;
    for (QWidget* w : std::initializer_list<QWidget*>{cboTipoDocumento, cboSituacao, cboAgente, edtAgencia, edtConta,
                                                      edtNumCheque, edtC3, edtEmitente, btnPesqEmitente, edtCPFEmitente,
                                                      edtCNPJEmitente, edtObservacoes, edtNumDocumento, edtDesdobramento}) {
        setTabOrder(antes, w);
        antes = w;
    }
}

void TfrmDlgNFCPCR_Completo::CarregarListas() {
    const QSignalBlocker bloqueio(cboTipoDocumento);
    for (QChar c : QStringLiteral("CDTBPEVLOF01234HNX"))
        cboTipoDocumento->addItem(NomeTipoDocumento(QString(c)), QString(c));
    cboTipoDocumento->setCurrentIndex(0);
    FTipoAnterior = 0;
    TStringList nomes, codigos;
    ListarNomesSituacaoCheque(nomes);
    ListarCodigosSituacaoCheque(codigos);
    for (int i = 0; i < nomes.Count() && i < codigos.Count(); ++i) cboSituacao->addItem(nomes[i], codigos[i]);
    cboSituacao->setCurrentIndex(cboSituacao->count() > 0 ? 0 : -1);
    if (!FSessao) return;
    TAgentesCobranca agentes(nullptr, FSessao->Contexto());
    agentes.FindAll(QStringLiteral("ID"), -1);
    for (TDataSet& d = agentes.GetDataSet(); !d.Eof(); d.Next())
        cboAgente->addItem(QString::number(agentes.GetCodigo()) + QStringLiteral(" - ") + agentes.GetNome(),
                           agentes.GetCodigo());
    cboAgente->setCurrentIndex(-1);
}

QString TfrmDlgNFCPCR_Completo::TipoDocumento() const { return cboTipoDocumento->currentData().toString(); }

void TfrmDlgNFCPCR_Completo::SetTipoDocumento(const QString& Codigo) { SelecionarChave(cboTipoDocumento, Codigo); }

QVariant TfrmDlgNFCPCR_Completo::Agente() const { return Chave(cboAgente); }

void TfrmDlgNFCPCR_Completo::SetAgente(const QVariant& Agente) { SelecionarChave(cboAgente, Agente); }

QVariant TfrmDlgNFCPCR_Completo::Emitente() const {
    return edtEmitente->IsEmpty() ? QVariant() : QVariant(int(edtEmitente->AsInteger()));
}

void TfrmDlgNFCPCR_Completo::SetEmitente(const QVariant& Codigo) {
    edtEmitente->SetText(VarIsNull(Codigo) ? QString() : VarToStr(Codigo));
    edtEmitenteExit();
}

QString TfrmDlgNFCPCR_Completo::Agencia() const { return edtAgencia->Text(); }
QString TfrmDlgNFCPCR_Completo::Conta() const { return edtConta->Text(); }
QString TfrmDlgNFCPCR_Completo::NumCheque() const { return edtNumCheque->Text(); }
QString TfrmDlgNFCPCR_Completo::C3() const { return edtC3->Text(); }
QString TfrmDlgNFCPCR_Completo::Observacoes() const { return edtObservacoes->Text(); }
QString TfrmDlgNFCPCR_Completo::NumDocumento() const { return edtNumDocumento->Text(); }
QString TfrmDlgNFCPCR_Completo::Desdobramento() const { return edtDesdobramento->Text().toUpper(); }

void TfrmDlgNFCPCR_Completo::MostrarCamposTipo() {
    const bool boleto = Boleto();
    for (QWidget* w : std::initializer_list<QWidget*>{lblAgente, cboAgente}) w->setVisible(boleto);
    for (QWidget* w : std::initializer_list<QWidget*>{lblAgencia, edtAgencia, lblConta, edtConta, lblNumCheque,
                                                      edtNumCheque, lblC3, edtC3, lblBanco, cboBanco})
        w->setVisible(!boleto);
}

void TfrmDlgNFCPCR_Completo::cboTipoDocumentoChange() {
    if (FRepondoTipo) return;
    if (!Parcelas().isEmpty()) {
        {
            FRepondoTipo = true;
            const auto fim = qScopeGuard([this] { FRepondoTipo = false; });
            cboTipoDocumento->setCurrentIndex(FTipoAnterior);
        }
        throw uAppCore::EValidationError(QString::fromUtf8(
            "Não é possivel mudar o tipo de documento se houver parcelas lançadas. Limpe e tente novamente"));
    }
    FTipoAnterior = cboTipoDocumento->currentIndex();
    MostrarCamposTipo();
}

void TfrmDlgNFCPCR_Completo::PreencherItem(TContaItemGen& Item) {
    TfrmDlgNFCPCR::PreencherItem(Item);
    Item.TipoDoc = TipoDocumento();
    Item.CodAgente = Agente();
}

void TfrmDlgNFCPCR_Completo::btnAdicionarClick() {
    if (Boleto() && VarIsNull(Agente()))
        throw EOperacaoInvalida(QString::fromUtf8("Informe um agente de cobraça válido e tente novamente"));
    TfrmDlgNFCPCR::btnAdicionarClick();
}

void TfrmDlgNFCPCR_Completo::edtEmitenteExit() {
    edtNomeEmitente->SetText(QString());
    edtCPFEmitente->SetText(QString());
    edtCNPJEmitente->SetText(QString());
    if (edtEmitente->IsEmpty() || !ConsultaFactory) return;
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select anome, acgc, acpf from cliente where ACODCLIENTE = :ACODCLIENTE"));
    q->ParamByName(QStringLiteral("ACODCLIENTE")).SetAsInteger(int(edtEmitente->AsInteger()));
    q->Open();
    if (q->IsEmpty()) {
        edtNomeEmitente->SetText(QString::fromUtf8("EMITENTE NÃO ENCONTRADO"));
        return;
    }
    edtNomeEmitente->SetText(q->FieldByName(QStringLiteral("ANOME")).AsString());
    edtCPFEmitente->SetText(q->FieldByName(QStringLiteral("ACPF")).AsString());
    edtCNPJEmitente->SetText(q->FieldByName(QStringLiteral("ACGC")).AsString());
}

void TfrmDlgNFCPCR_Completo::PesquisarEmitente() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) return;
    edtEmitente->SetText(QString::number(dados->GetInteger(QStringLiteral("codigo"))));
    edtEmitenteExit();
}

void TfrmDlgNFCPCR_Completo::edtCPFEmitenteExit() { EmitentePorDocumento(edtCPFEmitente, false); }

void TfrmDlgNFCPCR_Completo::edtCNPJEmitenteExit() { EmitentePorDocumento(edtCNPJEmitente, true); }

void TfrmDlgNFCPCR_Completo::EmitentePorDocumento(TztEdit* Caixa, bool CNPJ) {
    if (Caixa->IsEmpty() || !FSessao) return;
    const bool focoNoCNPJ = focusWidget() == edtCNPJEmitente;
    bool achado = false;
    const QVariant codigo = ::EmitentePorDocumento(*FSessao, Caixa->Text(), CNPJ, achado);
    if (VarIsNull(codigo)) return;
    const QString digitado = Caixa->Text();
    edtEmitente->SetText(VarToStr(codigo));
    edtEmitenteExit();
    if (!achado) Caixa->SetText(digitado);
    if (!CNPJ && focoNoCNPJ) cboBanco->setFocus();
}

void TfrmDlgNFCPCR_Completo::btnOkClick() {
    SITUACAO = cboSituacao->currentIndex() < 0 ? QString() : cboSituacao->currentData().toString();
    if (SITUACAO.isEmpty()) {
        MostrarInformacao(QString::fromUtf8("Informe uma situação válida e tente novamente"));
        return;
    }
    if (Boleto()) {
        if (VarIsNull(Agente())) {
            MostrarInformacao(QString::fromUtf8("Informe um agente de cobrança válido e tente novamente"));
            return;
        }
        TAgentesCobranca agente(nullptr, FSessao->Contexto());
        if (agente.FindByKey(Agente())) {
            edtConta->SetText(agente.GetConta() + agente.GetDigConta());
            edtAgencia->SetText(agente.GetAgencia() + agente.GetDigAgencia());
            SetBanco(agente.GetCodBanco());
            edtNumCheque->SetText(QString());
            edtC3->SetText(QString());
        }
    } else if (TipoDocumento() == QLatin1String("C")) {
        IConsultaPtr q = ConsultaFactory->NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("select count(*) from cliente where acodcliente = :acodcliente"));
        q->ParamByName(QStringLiteral("acodcliente")).SetValue(Emitente());
        q->Open();
        if (q->Fields()[0].AsInteger() == 0) {
            MostrarInformacao(QString::fromUtf8(
                "O emitente do cheque não foi informado corretamente. Verifique e tente novamente"));
            return;
        }
    }
    if (VarIsNull(Banco())) {
        MostrarInformacao(QString::fromUtf8("Informe um banco válido e tente novamente"));
        return;
    }
    TfrmDlgNFCPCR::btnOkClick();
}

void TfrmDlgNFCPCR_Completo::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == TShiftState() && focusWidget() == edtEmitente) {
        Key = 0;
        PesquisarEmitente();
        return;
    }
    TfrmDlgNFCPCR::FormKeyDown(Key, Shift);
}
