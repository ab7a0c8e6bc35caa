#include "fmCustomLanNotasServicos.h"

#include "dmNotasServicos.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmImageLists.h>
#include <uAppCoreExcecoes.h>
#include <uGravacaoNaSessao.h>
#include <uQD_Classes.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace fmCustomLanNotasServicos_impl {

const char* const CamposParticipante[] = {"NOME_PARTICIPANTE", "AENDERECO", "NNUMERO", "ABAIRRO", "ACIDADE",
                                          "COD_MUNICIPIO", "AUF", "ACEP", "AFONE", "ACGF"};

}  // namespace fmCustomLanNotasServicos_impl

TfrmCustomLanNotasServicos::TfrmCustomLanNotasServicos(QWidget* Owner) : TfrmCadDataSet(Owner) { CriarComponentes(); }

TfrmCustomLanNotasServicos::~TfrmCustomLanNotasServicos() { DSDados.SetDataSet(nullptr); }

void TfrmCustomLanNotasServicos::CriarComponentes() {
    resize(820, 520);
    if (tbImprimir) tbImprimir->hide();
    for (QAction* a : MainToolBar->actions())
        if (MainToolBar->widgetForAction(a) == tbImprimir) a->setVisible(false);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    tsDados = new QWidget(PageControl1);
    tsDados->setObjectName(QStringLiteral("tsDados"));
    tsServicos = new QWidget(PageControl1);
    tsServicos->setObjectName(QStringLiteral("tsServicos"));
    PageControl1->addTab(tsDados, QStringLiteral("Dados Prestador / Tomador (F7)"));
    PageControl1->addTab(tsServicos, QString::fromUtf8("Serviços (F8)"));

    const auto campo = [this](QWidget* Pai, const char* Nome, const char* Campo, int Largura, bool SoLeitura) {
        auto* e = new TDBEdit(Pai, QLatin1String(Nome));
        e->SetDataSource(&DSDados);
        e->SetDataField(QLatin1String(Campo));
        if (Largura > 0) e->setFixedWidth(Largura);
        if (SoLeitura) {
            e->SetReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        }
        return e;
    };
    const auto botao = [](QWidget* Pai, const char* Nome, const char* Dica) {
        auto* b = new TSpeedButton(Pai, QLatin1String(Nome));
        b->setToolTip(QString::fromUtf8(Dica));
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    const auto rotulo = [](QWidget* Pai, const char* Texto, QWidget* Companheiro) {
        auto* l = new QLabel(QString::fromUtf8(Texto), Pai);
        l->setBuddy(Companheiro);
        return l;
    };

    // The first page: participant, number, date and remarks.
    auto* g = new QGridLayout(tsDados);
    edtParticipante = campo(tsDados, "edtParticipante", "PARTICIPANTE_ID", 90, false);
    spdFindParticipante = botao(tsDados, "spdFindParticipante", "Clique aqui para pesquisar o participante (F3).");
    spdAtualizarParticipante =
        botao(tsDados, "spdAtualizarParticipante", "Clique aqui para atualizar os dados do participante.");
    spdCadastroParticipante =
        botao(tsDados, "spdCadastroParticipante", "Clique aqui para abrir o cadastro do participante.");
    edtNomeParticipante = campo(tsDados, "edtNomeParticipante", "NOME_PARTICIPANTE", 0, true);
    edtCpfCnpj = campo(tsDados, "edtCpfCnpj", "CPF_CNPJ", 150, true);
    edtIE = campo(tsDados, "edtIE", "ACGF", 150, true);
    edtEndereco = campo(tsDados, "edtEndereco", "AENDERECO", 0, true);
    edtNumero = campo(tsDados, "edtNumero", "NNUMERO", 70, true);
    edtBairro = campo(tsDados, "edtBairro", "ABAIRRO", 0, true);
    edtCidade = campo(tsDados, "edtCidade", "ACIDADE", 0, true);
    edtCodMunicipio = campo(tsDados, "edtCodMunicipio", "COD_MUNICIPIO", 80, true);
    edtUF = campo(tsDados, "edtUF", "AUF", 40, true);
    edtCEP = campo(tsDados, "edtCEP", "ACEP", 90, true);
    edtFone = campo(tsDados, "edtFone", "AFONE", 130, true);
    edtDocumento = new TztEdit(tsDados, QStringLiteral("edtDocumento"));
    edtDocumento->SetOptions(foNumeric);
    edtDocumento->SetMaxLength(8);
    edtDocumento->setFixedWidth(100);
    edtDocumento->SetText(QStringLiteral("00000000"));
    edtDtEmissao = campo(tsDados, "edtDtEmissao", "DT_EMISSAO", 100, false);
    memObservacoes = new TDBMemo(tsDados, QStringLiteral("memObservacoes"));
    memObservacoes->SetDataSource(&DSDados);
    memObservacoes->SetDataField(QStringLiteral("OBSERVACOES"));

    auto* linhaParticipante = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{edtParticipante, spdFindParticipante, spdAtualizarParticipante,
                                                      spdCadastroParticipante})
        linhaParticipante->addWidget(w);
    linhaParticipante->addWidget(edtNomeParticipante, 1);
    int l = 0;
    g->addWidget(rotulo(tsDados, "&Participante:", edtParticipante), l, 0);
    g->addLayout(linhaParticipante, l++, 1, 1, 3);
    g->addWidget(rotulo(tsDados, "CPF/CNPJ:", edtCpfCnpj), l, 0);
    g->addWidget(edtCpfCnpj, l, 1, Qt::AlignLeft);
    g->addWidget(rotulo(tsDados, "Insc. Estadual:", edtIE), l, 2);
    g->addWidget(edtIE, l++, 3, Qt::AlignLeft);
    g->addWidget(rotulo(tsDados, "Endereço:", edtEndereco), l, 0);
    g->addWidget(edtEndereco, l, 1);
    g->addWidget(rotulo(tsDados, "Número:", edtNumero), l, 2);
    g->addWidget(edtNumero, l++, 3, Qt::AlignLeft);
    g->addWidget(rotulo(tsDados, "Bairro:", edtBairro), l, 0);
    g->addWidget(edtBairro, l, 1);
    g->addWidget(rotulo(tsDados, "CEP:", edtCEP), l, 2);
    g->addWidget(edtCEP, l++, 3, Qt::AlignLeft);
    g->addWidget(rotulo(tsDados, "Cidade:", edtCidade), l, 0);
    auto* linhaCidade = new QHBoxLayout;
    linhaCidade->addWidget(edtCidade, 1);
    linhaCidade->addWidget(rotulo(tsDados, "Cód. Município:", edtCodMunicipio));
    linhaCidade->addWidget(edtCodMunicipio);
    g->addLayout(linhaCidade, l, 1);
    g->addWidget(rotulo(tsDados, "UF:", edtUF), l, 2);
    g->addWidget(edtUF, l++, 3, Qt::AlignLeft);
    g->addWidget(rotulo(tsDados, "Fone:", edtFone), l, 0);
    g->addWidget(edtFone, l++, 1, Qt::AlignLeft);
    g->addWidget(rotulo(tsDados, "&Documento:", edtDocumento), l, 0);
    g->addWidget(edtDocumento, l, 1, Qt::AlignLeft);
    g->addWidget(rotulo(tsDados, "Data &Emissão:", edtDtEmissao), l, 2);
    g->addWidget(edtDtEmissao, l++, 3, Qt::AlignLeft);
    g->addWidget(rotulo(tsDados, "&Observações:", memObservacoes), l, 0, Qt::AlignTop);
    g->addWidget(memObservacoes, l++, 1, 1, 3);
    g->setColumnStretch(1, 1);
    g->setRowStretch(l - 1, 1);

    // The second page: the service.
    auto* s = new QGridLayout(tsServicos);
    memDescricao = new TDBMemo(tsServicos, QStringLiteral("memDescricao"));
    memDescricao->SetDataSource(&DSDados);
    memDescricao->SetDataField(QStringLiteral("DESCRICAO"));
    edtCodAtivServ = campo(tsServicos, "edtCodAtivServ", "COD_ATIV_SERV", 150, false);
    edtVrBaseISS = campo(tsServicos, "edtVrBaseISS", "VR_BASE_ISS", 120, false);
    edtAliqISS = campo(tsServicos, "edtAliqISS", "ALIQ_ISS", 80, false);
    edtVrISS = campo(tsServicos, "edtVrISS", "VR_ISS", 120, false);
    edtVrTotal = campo(tsServicos, "edtVrTotal", "VR_TOTAL", 120, false);
    l = 0;
    s->addWidget(rotulo(tsServicos, "Cód. &Atividade:", edtCodAtivServ), l, 0);
    s->addWidget(edtCodAtivServ, l++, 1, Qt::AlignLeft);
    s->addWidget(rotulo(tsServicos, "De&scrição:", memDescricao), l, 0, Qt::AlignTop);
    s->addWidget(memDescricao, l++, 1, 1, 7);
    auto* valores = new QHBoxLayout;
    for (const auto& [texto, edit] : std::initializer_list<std::pair<const char*, TDBEdit*>>{
             {"Base ISS:", edtVrBaseISS}, {"Alíq. ISS (%):", edtAliqISS}, {"Vr. ISS:", edtVrISS},
             {"Vr. &Total:", edtVrTotal}}) {
        valores->addWidget(rotulo(tsServicos, texto, edit));
        valores->addWidget(edit);
    }
    valores->addStretch(1);
    s->addLayout(valores, l++, 0, 1, 8);
    s->setColumnStretch(7, 1);
    s->setRowStretch(1, 1);

    auto* corpo = new QWidget(this);
    corpo->setObjectName(QStringLiteral("pnlCorpo"));
    (new QVBoxLayout(corpo))->addWidget(PageControl1);
    AdicionarAoCorpo(corpo);

    setTabOrder(edtParticipante, edtDocumento);
    setTabOrder(edtDocumento, edtDtEmissao);
    setTabOrder(edtDtEmissao, memObservacoes);
    setTabOrder(edtCodAtivServ, memDescricao);
    setTabOrder(memDescricao, edtVrBaseISS);
    setTabOrder(edtVrBaseISS, edtAliqISS);
    setTabOrder(edtAliqISS, edtVrISS);
    setTabOrder(edtVrISS, edtVrTotal);

    Ligar(edtDocumento, &TztCustomEdit::Exit, this, &TfrmCustomLanNotasServicos::edtDocumentoExit);
    Ligar(spdFindParticipante, &QToolButton::clicked, this, [this] { PesquisarParticipante(); });
    Ligar(spdAtualizarParticipante, &QToolButton::clicked, this, [this] { AtualizarParticipante(); });
    Ligar(spdCadastroParticipante, &QToolButton::clicked, this,
          [this] { LocalizarDocumento(NumeroDigitado(), Participante()); });
    InstalarFiltro(edtCodAtivServ, &TfrmToolBarForm::NomesMaiusculosKeyPress);
}

void TfrmCustomLanNotasServicos::SetNotasServicos(TNotasServicos* Objeto) {
    FNotas = Objeto;
    SetBizObj(Objeto);
}

void TfrmCustomLanNotasServicos::FormCreate() {
    FNotas->FindByKey(-1);
    DSDados.SetDataSet(&FNotas->GetDataSet());
    LigarParticipante();
    TfrmCadDataSet::FormCreate();
    QPixmap imagem;
    for (const auto& [botao, indice] : std::initializer_list<std::pair<TSpeedButton*, int>>{
             {spdFindParticipante, 24}, {spdAtualizarParticipante, 29}, {spdCadastroParticipante, 7}}) {
        CarregarImagemDaBarra(indice, imagem);
        botao->SetGlyph(imagem);
    }
    PageControl1->setCurrentWidget(tsDados);
}

// The participant's registry data follow its code.
void TfrmCustomLanNotasServicos::LigarParticipante() {
    TDataSet& d = FNotas->GetDataSet();
    const auto ligar = [this](TDataSet& D) {
        D.FieldByName(QStringLiteral("PARTICIPANTE_ID")).OnChange = [this](TField& F) {
            if (Colando()) return;
            if (F.IsNull())
                LimparParticipante();
            else
                CarregarParticipante(F.Value());
        };
    };
    ligar(d);
    auto anterior = d.AfterOpen;
    d.AfterOpen = [anterior, ligar](TDataSet& D) {
        if (anterior) anterior(D);
        ligar(D);
    };
}

void TfrmCustomLanNotasServicos::LimparParticipante() {
    TDataSet& d = FNotas->GetDataSet();
    if (!EmEdicao(d)) return;
    for (const char* c : fmCustomLanNotasServicos_impl::CamposParticipante) d.FieldByName(QLatin1String(c)).Clear();
    d.FieldByName(QStringLiteral("CPF_CNPJ")).Clear();
}

bool TfrmCustomLanNotasServicos::Inserindo() const { return FNotas->GetDataSet().State() == dsInsert; }

QVariant TfrmCustomLanNotasServicos::Participante() const {
    return FNotas->GetDataSet().FieldByName(QStringLiteral("PARTICIPANTE_ID")).Value();
}

qint64 TfrmCustomLanNotasServicos::NumeroDigitado() const { return edtDocumento->Text().trimmed().toLongLong(); }

void TfrmCustomLanNotasServicos::MostrarDados() {
    PageControl1->setCurrentWidget(tsDados);
    edtDocumento->setFocus();
}

void TfrmCustomLanNotasServicos::edtDocumentoExit() {
    const QVariant participante = Participante();
    if (VarIsNull(participante)) {
        MostrarAviso(QStringLiteral("Informe o participante e tente novamente."));
        edtParticipante->setFocus();
        return;
    }
    const qint64 numero = NumeroDigitado();
    if (Inserindo()) {
        const QString documento = TNotasServicos::FormatarDocumento(numero);
        if (FNotas->ExisteDocumento(documento, participante)) {
            MostrarAviso(QString::fromUtf8("Já existe um documento cadastrado com esse número para esse participante."));
            return;
        }
        FNotas->SetDocumento(documento);
        edtDocumento->SetText(documento);
        return;
    }
    LocalizarDocumento(numero, participante);
}

void TfrmCustomLanNotasServicos::SetNumeroDocumento(qint64 Numero) {
    edtDocumento->SetText(TNotasServicos::FormatarDocumento(Numero));
    if (!Inserindo()) edtDocumentoExit();
}

void TfrmCustomLanNotasServicos::Incluir() {
    FNotas->Insert();
    edtDocumento->SetText(TNotasServicos::FormatarDocumento(0));
    PageControl1->setCurrentWidget(tsDados);
    edtParticipante->setFocus();
}

void TfrmCustomLanNotasServicos::Gravar() {
    GravarNaSessao(FSessao.get(), [this] {
        const qint64 numero = NumeroDigitado();
        if (numero == 0) throw uQD_Classes::EValidationError(QString::fromUtf8("Número do documento inválido"));
        TDataSet& d = FNotas->GetDataSet();
        if (!EmEdicao(d)) d.Edit();
        FNotas->SetDocumento(TNotasServicos::FormatarDocumento(numero));
        FNotas->Post();
    });
    MostrarDados();
}

void TfrmCustomLanNotasServicos::Excluir() {
    TDataSet& d = FNotas->GetDataSet();
    if (d.IsEmpty() || d.State() == dsInsert) return;
    if (!Confirmar(QStringLiteral("Quer realmente excluir o registro?"), QString::fromUtf8("Exclusão"))) return;
    GravarNaSessao(FSessao.get(), [this] { FNotas->Delete(); });
    edtDocumento->SetText(TNotasServicos::FormatarDocumento(0));
    MostrarDados();
}

void TfrmCustomLanNotasServicos::Cancelar() {
    TfrmCadDataSet::Cancelar();
    FNotas->FindByKey(-1);
    edtDocumento->SetText(TNotasServicos::FormatarDocumento(0));
    MostrarDados();
}

void TfrmCustomLanNotasServicos::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Shift == TShiftState()) {
        if (Key == VK_F7 || Key == VK_F8) {
            PageControl1->setCurrentWidget(Key == VK_F7 ? tsDados : tsServicos);
            Key = 0;
            return;
        }
        if (Key == VK_F3 && QApplication::focusWidget() == edtParticipante) {
            Key = 0;
            Guard([this] { PesquisarParticipante(); });
            return;
        }
    }
    TfrmCadDataSet::FormKeyDown(Key, Shift);
}

void TfrmCustomLanNotasServicos::CarregarParticipante(const QVariant& Codigo) {
    IConsultaPtr q = NovaConsultaNoContexto(FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    q->GetSQL().SetText(SqlParticipante());
    q->ParamByName(QStringLiteral("codigo")).SetValue(Codigo);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    if (VarIsNull(Codigo) || q->IsEmpty()) {
        LimparParticipante();
        MessageBox(QStringLiteral("Participante não cadastrado"), QStringLiteral("Participante do serviço"),
                   MB_OK | MB_ICONERROR);
        return;
    }
    TDataSet& d = FNotas->GetDataSet();
    if (!EmEdicao(d)) d.Edit();
    const auto texto = [&q](const char* Coluna) { return q->GetFieldValue(QLatin1String(Coluna)).toString(); };
    d.FieldByName(QStringLiteral("NOME_PARTICIPANTE")).SetAsString(texto("nome"));
    for (const char* c : {"AENDERECO", "NNUMERO", "ABAIRRO", "ACIDADE", "COD_MUNICIPIO", "AUF", "ACEP", "AFONE", "ACGF"})
        d.FieldByName(QLatin1String(c)).SetValue(q->GetFieldValue(QString::fromLatin1(c).toLower()));
    const QString cnpj = texto("acgc").trimmed();
    const bool empresa = texto("atipo") == QLatin1String("J");
    d.FieldByName(QStringLiteral("CPF_CNPJ")).SetAsString(empresa && !cnpj.isEmpty() ? cnpj : texto("acpf"));
}

void TfrmCustomLanNotasServicos::LocalizarDocumento(qint64 Numero, const QVariant& Participante) {
    const QString documento = TNotasServicos::FormatarDocumento(Numero);
    if (FNotas->Localizar(documento, Participante)) {
        edtDocumento->SetText(documento);
        return;
    }
    if (MessageBox(QString::fromUtf8("Registro não encontrado, deseja lançá-lo agora?"),
                   QString::fromUtf8("Lançamento de Nota Fiscal de Serviço"), MB_YESNO | MB_ICONQUESTION) == IDYES) {
        actDataSetInsert->Execute();
        return;
    }
    edtParticipante->setFocus();
}

void TfrmCustomLanNotasServicos::MostrarNota(TfrmCustomLanNotasServicos* Tela, const QString& Documento,
                                             int Participante) {
    Tela->Show();
    if (!Tela->FNotas->Localizar(Documento, Participante)) {
        Tela->Close();
        throw uAppCore::ERecNotFoundError(
            QString::fromUtf8("Não foi possível carregar o registro, o registro não foi localizado"));
    }
    Tela->edtDocumento->SetText(Documento);
    Tela->edtDocumento->setFocus();
}
