/*
 * Runs a modal dialog that loads a product and edits its numbered photos on an image server.
 * Leaving the code box or using the search fills FProdutos, settles the product's id on the server
 * and loads the strip. FSlots is the shared state: index i holds photo i + 1 with picture, file
 * and controls, FQtdeFotos counts filled slots and FSelecionado is the chosen number, 0 for none.
 * Adding and removing change just these slots; EnviarImagens later carries them to the server
 * number by number. AtualizarAcoes has to follow a change of product or slots, or buttons and menu
 * no longer match.
 */
#include "fmDlgProductImageEditor.h"

#include "fmDlgPesquisaProduto.h"
#include "fmDlgProductImageView.h"

#include <dmUploadImagesFromPathModel.h>
#include <uProductImageCacheProvider.h>
#include <uQDImageViewUtils.h>
#include <uQdImagesServerClientImpl.h>

#include <ActnList.h>
#include <CustomEdit.h>
#include <Guard.h>
#include <MessageHook.h>
#include <Servicos.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmProdutos.h>
#include <dmUsuarios.h>
#include <uAppCoreExcecoes.h>
#include <ztButton.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmDlgProductImageEditor_impl {

using uAppCore::EValidationError;

const QString TituloAvisos = QStringLiteral("QD Imagens");
// Shown in the id box in place of an id. ProductId reads the record and not the box, so this text
// is never taken for a real id.
const QString SemProductId = QStringLiteral("Inexistente no Servidor de imagens");
const QColor CorMolduraFoto = QColor::fromRgb(0x9B, 0x95, 0x95);   // 9803099 as the old colour value (BGR)
const QColor CorFotoSelecionada = QColor::fromRgb(0x3A, 0x74, 0x74);   // 7631930
// Bits of the product search's options: 10 = 2 + 8. Bit 2 shows the stock columns; with bit 8 a
// product lacking the reference or barcode the company needs makes Pesquisar raise
// EValidationError.
constexpr int OpcoesPesquisaFoto = 10;

// A reader's failure in the user's words.
QString MotivoImagemInvalida(const QImageReader& Leitor) {
    switch (Leitor.error()) {
        case QImageReader::FileNotFoundError: return QStringLiteral("arquivo não encontrado");
        case QImageReader::DeviceError: return QStringLiteral("não foi possível ler o arquivo");
        case QImageReader::UnsupportedFormatError:
            return QStringLiteral("o arquivo não é uma imagem png, jpeg, webp ou bmp");
        case QImageReader::InvalidDataError: return QStringLiteral("a imagem está corrompida ou incompleta");
        default: return QStringLiteral("a imagem não pôde ser lida");
    }
}

QString MensagemDe(const std::exception& E) {
    // Exception carries its text as a QString, so it is tried first; what any other std::exception
    // returns is read as UTF-8.
    if (const auto* e = dynamic_cast<const Exception*>(&E)) return e->Message();
    return QString::fromUtf8(E.what());
}

}  // namespace fmDlgProductImageEditor_impl

using namespace fmDlgProductImageEditor_impl;

TfrmDlgProductImageEditor::TfrmDlgProductImageEditor(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    CriarComponentes();
}

TfrmDlgProductImageEditor::~TfrmDlgProductImageEditor() {
    // The controls die with their Qt parents, but the temporary picture files on disk do not, so
    // each slot is asked to remove the one it owns.
    for (TSlot& s : FSlots) EsquecerArquivo(s);
}

void TfrmDlgProductImageEditor::Abrir() {
    TFormPtr<TfrmDlgProductImageEditor> f(TForm::Create<TfrmDlgProductImageEditor>());
    // The modal result is not used: changes reach the server from inside the dialog, so closing it
    // confirms nothing.
    f->ShowModal();
}

void TfrmDlgProductImageEditor::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgProductImageEditor"));
    SetCaption(QStringLiteral("QD Imagens - Editor de imagens de produtos"));
    SetClientSize(900, 500);
    // The form sees keys ahead of the focused control, which is what lets FormKeyDown handle F3
    // and Delete wherever the focus is.
    SetKeyPreview(true);
    // Has to exist before the actions below are made, as each is created with this list as its
    // owner.
    FAcoes = new TActionList(this);

    auto* principal = new QVBoxLayout(Corpo());
    principal->setContentsMargins(10, 6, 10, 4);

    // The top band: the logo beside the welcome and what the screen is for.
    auto* faixa = new QHBoxLayout;
    imgLogo = new QLabel(Corpo());
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(QApplication::windowIcon().pixmap(48, 48));
    imgLogo->setFixedSize(52, 52);
    auto* textos = new QVBoxLayout;
    lblBoasVindas = new QLabel(Corpo());
    lblBoasVindas->setObjectName(QStringLiteral("lblBoasVindas"));
    QFont negrito = lblBoasVindas->font();
    negrito.setBold(true);
    negrito.setPointSize(11);
    lblBoasVindas->setFont(negrito);
    lblExplicacao = new QLabel(Corpo());
    lblExplicacao->setObjectName(QStringLiteral("lblExplicacao"));
    lblExplicacao->setWordWrap(true);
    lblExplicacao->setText(
        QStringLiteral("Aqui você pode enviar as fotos de seus produtos de forma rápida e prática, bastando apenas "
                       "informar o produto, clicar em [Adicionar imagens], selecionar as fotos de sua preferência e "
                       "escolher a opção [Salvar] para enviá-las ao seu servidor.\n"
                       "Aqui também é possível remover as fotos adicionadas anteriormente, basta selecionar e "
                       "pressionar a tecla [Delete]"));
    textos->addWidget(lblBoasVindas);
    textos->addWidget(lblExplicacao);
    faixa->addWidget(imgLogo, 0, Qt::AlignTop);
    faixa->addLayout(textos, 1);
    principal->addLayout(faixa);

    // The product.
    auto* produto = new QGridLayout;
    const auto rotulo = [this](const QString& Texto, QWidget* Campo) {
        auto* l = new QLabel(Texto, Corpo());
        l->setBuddy(Campo);
        return l;
    };
    // Makes a grey display box that neither Tab nor a click can enter; its text is set by the code
    // alone.
    const auto somenteLeitura = [this](const char* Nome) {
        auto* e = new TztEdit(Corpo(), QLatin1String(Nome));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->SetColor(QColor(0xF0, 0xF0, 0xF0));
        return e;
    };
    edtCodProduto = new TztEdit(Corpo(), QStringLiteral("edtCodProduto"));
    edtCodProduto->setFixedWidth(130);
    spdFindProdutos = new QToolButton(Corpo());
    spdFindProdutos->setObjectName(QStringLiteral("spdFindProdutos"));
    spdFindProdutos->setText(QStringLiteral("..."));
    spdFindProdutos->setToolTip(QStringLiteral("Pesquisar o produto (F3)"));
    // A click leaves the focus where it is, so pressing this button does not itself make the code
    // box fire Exit and load half-typed text before the search opens.
    spdFindProdutos->setFocusPolicy(Qt::NoFocus);
    edtDescricao = somenteLeitura("edtDescricao");
    edtReferencia = somenteLeitura("edtReferencia");
    edtReferencia->setFixedWidth(150);
    edtCodBarras = somenteLeitura("edtCodBarras");
    edtCodBarras->setFixedWidth(150);
    auto* codigo = new QHBoxLayout;
    codigo->setSpacing(2);
    codigo->addWidget(edtCodProduto);
    codigo->addWidget(spdFindProdutos);
    produto->addWidget(rotulo(QStringLiteral("Código (F3)"), edtCodProduto), 0, 0);
    produto->addWidget(rotulo(QStringLiteral("Descrição"), edtDescricao), 0, 1);
    produto->addWidget(rotulo(QStringLiteral("Referencia"), edtReferencia), 0, 2);
    produto->addWidget(rotulo(QStringLiteral("Código de barras"), edtCodBarras), 0, 3);
    produto->addLayout(codigo, 1, 0);
    produto->addWidget(edtDescricao, 1, 1);
    produto->addWidget(edtReferencia, 1, 2);
    produto->addWidget(edtCodBarras, 1, 3);
    produto->setColumnStretch(1, 1);
    principal->addLayout(produto);

    // The photo strip: seven places of 120 px side by side.
    auto* rotuloFotos = new QLabel(QStringLiteral("Fotos"), Corpo());
    principal->addWidget(rotuloFotos);
    scbImages = new QScrollArea(Corpo());
    scbImages->setObjectName(QStringLiteral("scbImages"));
    // The strip must be able to hold the focus: eventFilter gives it the focus on a click, and
    // Delete removes a photo only while the code box does not have it.
    scbImages->setFocusPolicy(Qt::StrongFocus);
    scbImages->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FFaixa = new QWidget;
    FFaixa->setObjectName(QStringLiteral("pnlFotos"));
    // With seven photos this is 120 * 7 + 10 = 850 px wide. The last frame runs from 725 to 835,
    // so a change to the spacing in CriarControles has to be matched here.
    FFaixa->setFixedSize(120 * MaxFotos + 10, 130);
    // The selector names the widget so that the white background is not inherited by the labels
    // inside it.
    FFaixa->setStyleSheet(QStringLiteral("#pnlFotos { background: white; }"));
    scbImages->setWidget(FFaixa);
    scbImages->setFixedHeight(150);
    scbImages->installEventFilter(this);
    principal->addWidget(scbImages);

    Gauge1 = new QProgressBar(Corpo());
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setValue(0);
    principal->addWidget(Gauge1);

    auto* rodape = new QHBoxLayout;
    edtProductId = somenteLeitura("edtProductId");
    edtProductId->setFixedWidth(300);
    rodape->addWidget(rotulo(QStringLiteral("Id:"), edtProductId));
    rodape->addWidget(edtProductId);
    rodape->addStretch(1);
    btnAddImages = new TztButton(Corpo(), QStringLiteral("btnAddImages"));
    btnAddImages->SetCaption(QStringLiteral("&Adicionar imagens"));
    btnUploadImages = new TztButton(Corpo(), QStringLiteral("btnUploadImages"));
    btnUploadImages->SetCaption(QStringLiteral("&Salvar"));
    rodape->addWidget(btnAddImages);
    rodape->addWidget(btnUploadImages);
    principal->addLayout(rodape);
    StatusBar1 = new QStatusBar(Corpo());
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    principal->addWidget(StatusBar1);

    // The base's Cancela closes; there is nothing to confirm.
    btnOk->hide();
    btnAjuda->hide();
    btnCancela->SetCaption(QStringLiteral("&Fechar"));

    // Wraps a method in an action that refreshes the enabled states after it, so the methods
    // behind menu and buttons need not do so on their normal way out.
    const auto acao = [this](const char* Nome, const QString& Texto, void (TfrmDlgProductImageEditor::*Executar)()) {
        auto* a = new TAction(FAcoes, QLatin1String(Nome));
        a->SetCaption(Texto);
        a->OnExecute = [this, Executar](TAction&) {
            (this->*Executar)();
            AtualizarAcoes();
        };
        return a;
    };
    actAddImages = acao("actAddImages", QStringLiteral("&Adicionar"), &TfrmDlgProductImageEditor::actAddImagesExecute);
    actDellmage = acao("actDellmage", QStringLiteral("&Deletar"), &TfrmDlgProductImageEditor::RemoverSelecionada);
    actClearImages = acao("actClearImages", QStringLiteral("Deletar &todas"), &TfrmDlgProductImageEditor::RemoverTodas);
    actUploadImages = acao("actUploadImages", QStringLiteral("&Upload"), &TfrmDlgProductImageEditor::EnviarImagens);
    actClearImagesRemote =
        acao("actClearImagesRemote", QStringLiteral("Deletar Todas"), &TfrmDlgProductImageEditor::DeletarImagensRemotas);
    actInvalidateCache = acao("actInvalidateCache", QStringLiteral("&Limpar Cache"), &TfrmDlgProductImageEditor::LimparCache);
    // The buttons run the same actions as the menu but are not bound to them; AtualizarAcoes
    // copies the enabled state over by hand.
    Ligar(btnAddImages, &QPushButton::clicked, this, [this] { actAddImages->Execute(); });
    Ligar(btnUploadImages, &QPushButton::clicked, this, [this] { actUploadImages->Execute(); });

    popImages = new QMenu(this);
    popImages->setObjectName(QStringLiteral("popImages"));
    popImages->addAction(actDellmage);
    popImages->addAction(actClearImages);
    popImages->addAction(actInvalidateCache);
    QMenu* servidor = popImages->addMenu(QStringLiteral("Servidor..."));
    servidor->addAction(actClearImagesRemote);

    Ligar(spdFindProdutos, &QToolButton::clicked, this, [this] { spdFindProdutosClick(); });
    // Leaving the code box is what loads a typed product; there is no separate load button.
    Ligar(edtCodProduto, &TztCustomEdit::Exit, this, &TfrmDlgProductImageEditor::edtCodProdutoExit);
}

void TfrmDlgProductImageEditor::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    // The constructor has already built the controls by now, and until this line FProdutos is
    // null, which is why ProdutoCarregado tests the pointer first.
    FProdutos = std::make_unique<TProdutos>();
    TConfig::ConfigurarEditCodProduto(*edtCodProduto);
    // Comes after the general set-up of the box so that no validator remains: the box also takes
    // references and barcodes, not just product codes.
    edtCodProduto->setValidator(nullptr);
    edtCodProduto->clear();
    edtDescricao->clear();
    edtProductId->clear();
    lblBoasVindas->setText(QStringLiteral("Olá! %1 que bom te ver por aqui.")
                               .arg(UsuarioLogado ? UsuarioLogado->GetNome().trimmed() : QString()));
    Gauge1->setValue(0);
    AtualizarAcoes();
}

bool TfrmDlgProductImageEditor::ProdutoCarregado() const { return FProdutos && !FProdutos->IsEmpty(); }

// Empty both with no product loaded and with a product that has no id yet. CarregarFotos and
// LimparCache take empty as nothing to do on the server.
QString TfrmDlgProductImageEditor::ProductId() const {
    return ProdutoCarregado() ? FProdutos->GetProductId().trimmed() : QString();
}

QString TfrmDlgProductImageEditor::TextoStatus() const { return StatusBar1->currentMessage(); }

// Editing the strip needs just a product and photos; adding and sending also need the company's
// WMS photo setting, and remote deletion needs an id. Adding stops at MaxFotos. Before FormCreate
// or without Config the conditions come out false instead of reading a null pointer.
void TfrmDlgProductImageEditor::AtualizarAcoes() {
    const bool produto = ProdutoCarregado();
    const bool fotosWms = Config && Config->GetUsaFotosServidorWMS();
    actAddImages->SetEnabled(produto && FQtdeFotos < MaxFotos && fotosWms);
    actDellmage->SetEnabled(produto && FQtdeFotos > 0);
    actClearImages->SetEnabled(produto && FQtdeFotos > 0);
    actUploadImages->SetEnabled(produto && FQtdeFotos > 0 && fotosWms);
    actClearImagesRemote->SetEnabled(produto && FQtdeFotos > 0 && !ProductId().isEmpty());
    actInvalidateCache->SetEnabled(true);
    // Last, because the buttons copy what was just decided for their actions.
    btnAddImages->setEnabled(actAddImages->Enabled());
    btnUploadImages->setEnabled(actUploadImages->Enabled());
}

// ---- Progress

void TfrmDlgProductImageEditor::Etapa(const QString& Texto, int Passos) {
    // Passos is an upper estimate. Paths that take fewer steps leave the bar short, so the callers
    // set it to its maximum when they finish.
    Gauge1->setMaximum(Passos);
    Gauge1->setValue(0);
    Status(Texto);
}

void TfrmDlgProductImageEditor::Passo() {
    // QProgressBar ignores a value beyond its maximum, so the count is held there and surplus
    // steps leave the bar full.
    Gauge1->setValue(std::min(Gauge1->value() + 1, Gauge1->maximum()));
    // The work runs on the interface thread without returning to the event loop, so a normal
    // update would not be painted until the end; repaint draws at once.
    Gauge1->repaint();
    StatusBar1->repaint();
}

void TfrmDlgProductImageEditor::Status(const QString& Texto) {
    StatusBar1->showMessage(Texto);
    StatusBar1->repaint();
}

// ---- The product

TProductImageData TfrmDlgProductImageEditor::DadosImagem() {
    // Needs a loaded product and a non-null Config. Besides building the data it writes the id
    // box, and ResolverEVincular calls it a second time for that effect alone.
    TProductImageData d;
    d.CodProduto = FProdutos->GetCodProduto();
    d.Descricao = FProdutos->GetDescricao();
    d.Referencia = FProdutos->GetReferencia();
    d.CodBarras = FProdutos->GetCodBarras();
    d.CodIdentServidorFotos = Config->GetCodIdentServidorFotos();
    d.ProductId = FProdutos->GetProductId().trimmed();
    edtProductId->SetText(d.ProductId.isEmpty() ? SemProductId : d.ProductId);
    return d;
}

// Makes sure the loaded product is tied to its entry on the image server. An id already in the
// record is used as it is, with no look-up; otherwise the server is searched, or a product created
// there, and the id found is written to the product and the record read again. It counts two steps
// when the id was there and three when a new one is linked.
void TfrmDlgProductImageEditor::ResolverEVincular() {
    TProductImageData d = DadosImagem();
    Passo();
    QString id = d.ProductId;
    if (id.isEmpty())
        id = TfrmDlgProductImageView::LocalizarOuCriarProduto(d, Config->GetEndPointWMS(), Config->GetApiKeyWMS())
                 .trimmed();
    Passo();
    if (id == d.ProductId) return;
    if (id.isEmpty())
        throw EValidationError(
            QStringLiteral("Não foi possível vincular o ProductId do servidor de fotos ao produto. ProductId não informado"));
    GravarProductId(d.CodProduto, id,
                    QStringLiteral("Não foi possível vincular o diretório de fotos do servidor ao produto. Erro: %1"));
    FProdutos->FindByKey(d.CodProduto);  // the row as written
    DadosImagem();
    Passo();
}

// Reloads everything from the text of the code box: record, display boxes, id and photos. It does
// so even if the code is unchanged, so photos added but not yet sent are dropped.
void TfrmDlgProductImageEditor::CarregarProduto() {
    try {
        Etapa(QStringLiteral("Carregando dados do produto..."), 10);
        edtDescricao->clear();
        edtReferencia->clear();
        edtCodBarras->clear();
        edtProductId->SetText(SemProductId);
        const QString texto = edtCodProduto->Text().trimmed();
        bool achou = false;
        if (texto.isEmpty()) {
            FProdutos->FindByKey(QString());
        } else {
            // The first match wins: reference, then barcode, then code, the first two only if the
            // settings allow them. If 123 is one product's reference and another's code, the
            // company setting makes it find the first.
            achou = Config->GetReferenciaOuCodigo() && FProdutos->LocalizarPorReferencia(texto);
            if (!achou && GetLocalConfig().GetUsarCodBarras()) achou = FProdutos->LocalizarPorCodBarras(texto);
            if (!achou) achou = FProdutos->FindByKey(texto);
        }
        Passo();
        if (achou) {
            edtDescricao->SetText(FProdutos->GetDescricao());
            edtReferencia->SetText(FProdutos->GetReferencia());
            edtCodBarras->SetText(FProdutos->GetCodBarras());
            // Done before the server is contacted. FProdutos already points to the new product, so
            // if the next call throws, no photos of the former one remain to be sent under it.
            EsvaziarSlots();
            Passo();
            ResolverEVincular();
            CarregarFotos();
        } else if (!texto.isEmpty()) {
            EsvaziarSlots();
            // Before the message, so that the buttons are already right while it waits for the
            // user.
            AtualizarAcoes();
            MessageBox(QStringLiteral("Produto não cadastrado"), Caption(), MB_OK | MB_ICONINFORMATION);
        } else {
            EsvaziarSlots();
        }
        Gauge1->setValue(Gauge1->maximum());
        Status(QStringLiteral("Dados do produto carregados com sucesso. Fotos disponíveis: %1").arg(FQtdeFotos));
        AtualizarAcoes();
    } catch (const std::exception& e) {
        Status(QStringLiteral("Ocorreu um erro tentando carregar os dados do produto. Erro: %1").arg(MensagemDe(e)));
        AtualizarAcoes();
        // Passed on after the status is set. In spdFindProdutosClick this also skips setting
        // FPularSaida, so the next exit from the box tries the load again.
        throw;
    }
}

void TfrmDlgProductImageEditor::edtCodProdutoExit() {
    // A one-time pass: the search has already loaded this product, and loading it again would
    // repeat the server calls and empty the strip.
    if (FPularSaida) {
        FPularSaida = false;
        return;
    }
    // The dialog is already closing, so the focus leaving the box must not start a load.
    if (ModalResult() != mrNone) return;
    CarregarProduto();
}

void TfrmDlgProductImageEditor::spdFindProdutosClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaProduto::Pesquisar(dados, OpcoesPesquisaFoto)) {
        edtDescricao->clear();
        edtReferencia->clear();
        edtCodBarras->clear();
        edtProductId->clear();
        return;
    }
    edtCodProduto->SetText(dados->GetString(QStringLiteral("ident")));
    CarregarProduto();
    // Set only after a successful load, so that the next Exit of the code box does not load the
    // same product twice.
    FPularSaida = true;
}

void TfrmDlgProductImageEditor::FormKeyDown(Word& Key, TShiftState Shift) {
    // F3 works in two stages: from elsewhere it moves to the code box, and there it opens the
    // search. Setting Key to 0 marks the key as used.
    if (Key == VK_F3 && !(Shift & ssShift)) {
        Key = 0;
        if (edtCodProduto->hasFocus())
            Guard([this] { spdFindProdutosClick(); });
        else
            edtCodProduto->setFocus();
        return;
    }
    // Delete edits the code box's text there; elsewhere it removes the selected photo.
    if (Key == VK_DELETE && !edtCodProduto->hasFocus()) {
        Key = 0;
        // The enabled state is brought up to date before it is tested. The key is used up even
        // when there is nothing to remove.
        AtualizarAcoes();
        if (actDellmage->Enabled()) actDellmage->Execute();
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}

// ---- The slots

void TfrmDlgProductImageEditor::CriarControles(int N) {
    // N runs from 1 to MaxFotos and is not checked here. Calling it for a slot that already has
    // controls changes nothing, so callers may do so freely.
    TSlot& s = FSlots[N - 1];
    if (s.TemControles()) return;
    s.Moldura = new QFrame(FFaixa);
    s.Moldura->setObjectName(QStringLiteral("shpImage%1").arg(N));
    // Frames start every 120 px and are 110 wide, which leaves a gap of 10: photo 1 starts at 120
    // - 115 = 5 and photo 2 at 125.
    s.Moldura->setGeometry(120 * N - 115, 10, 110, 110);
    s.Imagem = new QLabel(s.Moldura);
    s.Imagem->setObjectName(QStringLiteral("imgImage%1").arg(N));
    s.Imagem->setGeometry(5, 5, 100, 100);
    s.Imagem->setAlignment(Qt::AlignCenter);
    s.Imagem->setProperty("tag", N);
    // Routes the label's mouse and menu events to eventFilter, which tells the slots apart by the
    // label's pointer.
    s.Imagem->installEventFilter(this);
    // A child of the picture label, so the number lies on top of the picture; its filled
    // background keeps it readable there.
    s.Numero = new QLabel(QString::number(N), s.Imagem);
    s.Numero->setObjectName(QStringLiteral("lblImage%1").arg(N));
    QFont f = s.Numero->font();
    f.setPointSize(8);
    f.setBold(true);
    s.Numero->setFont(f);
    s.Numero->setAutoFillBackground(true);
    s.Numero->move(2, 2);
    // Qt keeps a widget hidden when it is added to a parent already on screen, so it has to be
    // shown explicitly.
    s.Moldura->show();
    Destacar();
}

void TfrmDlgProductImageEditor::MostrarFigura(int N) {
    TSlot& s = FSlots[N - 1];
    // Needs the controls from CriarControles. The picture is fitted into 100 x 100 with its
    // proportions kept, so 800 x 400 becomes 100 x 50; the slot's Figura keeps its full size.
    s.Imagem->setPixmap(s.Figura.isNull() ? QPixmap()
                                          : QPixmap::fromImage(s.Figura.scaled(100, 100, Qt::KeepAspectRatio,
                                                                               Qt::SmoothTransformation)));
    // Redistribuir hides frames and numbers before it deals the photos out again; this is where
    // the ones in use come back.
    s.Moldura->show();
    s.Numero->show();
}

void TfrmDlgProductImageEditor::Destacar() {
    for (int i = 0; i < MaxFotos; ++i) {
        if (!FSlots[i].Moldura) continue;
        // Slots count from 0 and the selection from 1, so with FSelecionado at 0 no frame matches
        // and all get the plain border.
        const bool sel = i + 1 == FSelecionado;
        FSlots[i].Moldura->setStyleSheet(QStringLiteral("#%1 { background: white; border: %2px solid %3; border-radius: 8px; }")
                                             .arg(FSlots[i].Moldura->objectName())
                                             .arg(sel ? 2 : 1)
                                             .arg((sel ? CorFotoSelecionada : CorMolduraFoto).name()));
    }
}

void TfrmDlgProductImageEditor::Selecionar(int Slot) {
    // Any number outside 1 to MaxFotos means no selection, which keeps FSelecionado - 1 a valid
    // index for RemoverSelecionada whenever it is not 0.
    FSelecionado = (Slot >= 1 && Slot <= MaxFotos) ? Slot : 0;
    Destacar();
}

// Files this dialog wrote go with their slot; the user's own are never touched.
void TfrmDlgProductImageEditor::EsquecerArquivo(TSlot& S) {
    if (S.ArquivoProprio && !S.Arquivo.isEmpty()) QFile::remove(S.Arquivo);
    // With the name cleared, a second call for the same slot removes nothing.
    S.Arquivo.clear();
    S.ArquivoProprio = false;
}

void TfrmDlgProductImageEditor::EsvaziarSlots() {
    for (TSlot& s : FSlots) {
        // Must come before the slot is reset below, which would lose the file's name and leave the
        // temporary file on disk.
        EsquecerArquivo(s);
        s.Figura = QImage();
        s.Preenchido = false;
        // Deleting the frame also deletes the picture and number labels inside it; the reset that
        // follows drops the pointers to them.
        delete s.Moldura;
        s = TSlot();
    }
    FQtdeFotos = 0;
    FSelecionado = 0;
}

// Returns a number from 1, or 0 when the strip is full. Gaps are filled first: if the server holds
// photos 1 and 3, the next one added becomes number 2.
int TfrmDlgProductImageEditor::PrimeiroLivre() const {
    for (int i = 0; i < MaxFotos; ++i)
        if (!FSlots[i].Preenchido || !FSlots[i].TemControles()) return i + 1;
    return 0;
}

void TfrmDlgProductImageEditor::CarregarFotos() {
    // No id means no photos to ask for, and the strip stays as the caller left it, normally just
    // emptied. Callers read FQtdeFotos right after this method, which works because the provider
    // is released, and so waited for, before it returns.
    const QString id = ProductId();
    if (id.isEmpty()) return;
    // Held here: releasing it waits for its tasks, the pictures arriving meanwhile.
    IProductImagesProviderPtr provedor = ProductImagesProviderFactory()->CreateProvider(false, true);
    provedor->SetOnImageLoaded([this](IProductImagesProvider&, const IProductImagePtr& Foto) {
        const int n = Foto->GetIndex();
        // The index comes from the provider and is used to address FSlots, so numbers without a
        // place in the strip are dropped.
        if (n < 1 || n > MaxFotos) return;
        TSlot& s = FSlots[n - 1];
        try {
            CriarControles(n);
            // If the same number arrives twice, the file written for the first picture is removed
            // before its name is overwritten.
            EsquecerArquivo(s);
            s.Figura = Foto->GetImage();
            if (!s.Figura.isNull()) {
                // The picture is written to disk because EnviarImagens uploads from files. The
                // slot number and a time stamp down to the millisecond keep the names of different
                // loads apart.
                const QString arquivo = QDir(QDir::tempPath())
                                            .filePath(QStringLiteral("qd_image_%1_%2.png")
                                                          .arg(n)
                                                          .arg(FormatDateTime(QStringLiteral("yyyymmddhhnnsszzz"), Now())));
                if (!s.Figura.save(arquivo, "PNG"))
                    throw EInOutError(QStringLiteral("Não foi possível gravar o arquivo %1").arg(arquivo));
                s.Arquivo = arquivo;
                // Set once the file is saved; from here on the slot owns it and EsquecerArquivo
                // deletes it.
                s.ArquivoProprio = true;
            }
            MostrarFigura(n);
            // Counted only when the slot was not filled, so a picture that arrives again does not
            // raise the total.
            if (!s.Preenchido) ++FQtdeFotos;
            s.Preenchido = true;
        } catch (const std::exception& e) {
            s.Preenchido = false;
            // A picture that fails becomes a notice and not an exception, so the others still
            // load.
            FAviso.Mostrar(this, TituloAvisos, QStringLiteral("Erro ao carregar imagem %1: %2").arg(n).arg(MensagemDe(e)));
        }
        AtualizarAcoes();
    });
    provedor->SetOnError([this](IProductImagesProvider&, const Exception& E) {
        FAviso.Mostrar(this, TituloAvisos, QStringLiteral("Ocorreu um erro consultado a foto\r\n") + E.Message());
    });
    provedor->LoadImages(id, false);
}

// ---- Adding

void TfrmDlgProductImageEditor::actAddImagesExecute() {
    StatusBar1->clearMessage();
    const QStringList arquivos = TServicos::Arquivos().AbrirArquivos(
        QStringLiteral("Adicionar imagens"), QString(),
        QStringLiteral("Arquivos de imagens (*.png *.jpeg *.jpg *.webp *.bmp *.jfif)"));
    if (arquivos.isEmpty()) return;
    AdicionarArquivos(arquivos);
}

void TfrmDlgProductImageEditor::AdicionarArquivos(const QStringList& Arquivos) {
    for (const QString& a : Arquivos) {
        // With five of seven places taken and four files chosen, two are added, the third gives
        // the notice and the fourth is not looked at.
        if (PrimeiroLivre() == 0) {
            AdicionarImagem(a);  // says the strip is full; the rest is ignored
            break;
        }
        AdicionarImagem(a);
        // Inside the loop because AdicionarImagem throws on a refused file: the files before it
        // stay in the strip, and the actions already count them.
        AtualizarAcoes();
    }
    AtualizarAcoes();
}

// A full strip or a file that is not there gives a notice and returns; a file too large or
// unreadable throws, which ends the whole batch in AdicionarArquivos.
void TfrmDlgProductImageEditor::AdicionarImagem(const QString& Arquivo) {
    const int n = PrimeiroLivre();
    if (n == 0) {
        FAviso.Mostrar(this, TituloAvisos, QStringLiteral("O número máximo de fotos: 7(sete) foi excedido."));
        return;
    }
    if (!QFileInfo::exists(Arquivo)) {
        FAviso.Mostrar(this, TituloAvisos, QStringLiteral("O arquivo selecionado não foi localizado"));
        return;
    }
    const auto recusar = [](const QString& Motivo) {
        return EOperationError(QStringLiteral("Ocorreu um erro ao tentar adicionar a imagem. Erro: %1").arg(Motivo));
    };
    // Checked before the slot is touched: a refused file leaves the strip as it was.
    if (QFileInfo(Arquivo).size() > TamanhoMaximoArquivo)
        throw recusar(QStringLiteral("O tamanho do arquivo não pode exceder 1MB"));
    QImageReader leitor(Arquivo);
    // Applies the orientation stored in the file, so a photo taken sideways is shown upright. The
    // file itself is not altered.
    leitor.setAutoTransform(true);
    const QImage lida = leitor.read();
    if (lida.isNull()) throw recusar(MotivoImagemInvalida(leitor));
    // Shown from a PNG copy, as the old image library did; the file itself is what goes to the server.
    const QString png = TQDImageViewUtils::TempFileName(QStringLiteral(".png"));
    QImage figura;
    const bool gravou = lida.save(png, "PNG");
    if (gravou) figura.load(png, "PNG");
    QFile::remove(png);
    // Covers both failures at once: if saving or loading the PNG went wrong, figura is still null.
    // The temporary copy has been removed by then either way.
    if (figura.isNull()) throw recusar(QStringLiteral("falha ao converter a imagem para PNG"));

    CriarControles(n);
    TSlot& s = FSlots[n - 1];
    EsquecerArquivo(s);
    s.Figura = figura;
    // Only the path is kept and the file is read when sending, so it has to stay where it is until
    // then.
    s.Arquivo = Arquivo;
    // Marks the file as the user's, which keeps EsquecerArquivo and the renaming in Redistribuir
    // away from it.
    s.ArquivoProprio = false;
    MostrarFigura(n);
    s.Preenchido = true;
    ++FQtdeFotos;
    Selecionar(n);
}

// ---- Removing

void TfrmDlgProductImageEditor::RemoverSelecionada() {
    // While the user is typing a code, a removal request is ignored, as is one with no photo
    // selected.
    if (FSelecionado == 0 || edtCodProduto->hasFocus()) return;
    TSlot& s = FSlots[FSelecionado - 1];
    if (!s.Preenchido) return;
    EsquecerArquivo(s);
    s.Figura = QImage();
    s.Preenchido = false;
    Redistribuir();
}

// Closes the gap left by a removal. With A, B and C in slots 1 to 3, removing B puts C in slot 2
// and empties slot 3; since the slot number is also the server's photo number, the next sending
// uploads C as 2 and deletes 3.
void TfrmDlgProductImageEditor::Redistribuir() {
    struct TFoto {
        QImage Figura;
        QString Arquivo;
        bool Proprio;
    };
    QList<TFoto> fotos;
    for (TSlot& s : FSlots)
        if (s.Preenchido && !s.Figura.isNull() && !s.Arquivo.isEmpty()) {
            fotos << TFoto{s.Figura, s.Arquivo, s.ArquivoProprio};
            // Without this, the clean-up of the unused slots at the end would delete a file that
            // now belongs to an earlier slot.
            s.Arquivo.clear();  // moved, not forgotten
        }
    for (TSlot& s : FSlots)
        if (s.TemControles()) {
            s.Moldura->hide();
            s.Numero->hide();
        }
    FQtdeFotos = 0;
    for (int i = 0; i < fotos.size(); ++i) {
        const int n = i + 1;
        CriarControles(n);
        TSlot& s = FSlots[i];
        s.Figura = fotos[i].Figura;
        s.Arquivo = fotos[i].Arquivo;
        s.ArquivoProprio = fotos[i].Proprio;
        MostrarFigura(n);
        s.Preenchido = true;
        ++FQtdeFotos;
        // Only the files this dialog wrote take their slot's name: the user's own stay as they are.
        if (!s.ArquivoProprio || !QFileInfo::exists(s.Arquivo)) continue;
        const QFileInfo info(s.Arquivo);
        const QString sufixo = info.suffix().isEmpty() ? QStringLiteral(".png") : u'.' + info.suffix();
        // The third photo's file, moved to slot 2, becomes qd_image_2.png in the same folder,
        // without the time stamp it had when loaded.
        const QString novo = info.dir().filePath(QStringLiteral("qd_image_%1%2").arg(n).arg(sufixo));
        // A file that already has the right name must be skipped: the next line would otherwise
        // delete it as its own target.
        if (QFileInfo(novo) == info) continue;
        // QFile::rename does not overwrite, so a leftover with the wanted name has to go first.
        if (QFileInfo::exists(novo)) QFile::remove(novo);
        if (QFile::rename(s.Arquivo, novo)) {
            s.Arquivo = novo;
        } else if (QFile::copy(s.Arquivo, novo)) {
            QFile::remove(s.Arquivo);
            s.Arquivo = novo;
        } else {
            // The slot keeps the old name, which still leads to the photo's file, so the photo
            // stays in the strip.
            MessageBox(QStringLiteral("Erro ao copiar arquivo: ") + QFile(s.Arquivo).errorString(),
                       QStringLiteral("Processamento de imagens"), MB_OK | MB_ICONERROR);
        }
    }
    // Empties the slots behind the last photo. Their controls remain, hidden above, and are used
    // again when a photo is added.
    for (int i = fotos.size(); i < MaxFotos; ++i) {
        TSlot& s = FSlots[i];
        EsquecerArquivo(s);
        s.Figura = QImage();
        s.Preenchido = false;
        if (s.TemControles()) s.Imagem->clear();
    }
    // The selection goes back to the first photo, so pressing Delete repeatedly then removes from
    // the front.
    Selecionar(fotos.isEmpty() ? 0 : 1);
}

// Clears the strip alone; the copies on the server stay.
void TfrmDlgProductImageEditor::RemoverTodas() { EsvaziarSlots(); }

// ---- The server

void TfrmDlgProductImageEditor::EnviarImagens() {
    // Makes the server match the strip: a filled slot whose file exists is uploaded under its
    // number, and every other number is deleted there. The strip is then loaded anew from the
    // server.
    try {
        // Twelve steps is the longest path: three to link a new id, seven photos and two when the
        // id is resolved again. With the id already known it takes eleven, and the bar is filled
        // at the end.
        Etapa(QStringLiteral("Efetivando alterações no servidor remoto"), 12);
        ResolverEVincular();
        const QString id = ProductId();
        try {
            Status(QStringLiteral("Enviando imagens para o servidor..."));
            TQdImagesServerClient cliente(Config->GetEndPointWMS(), Config->GetApiKeyWMS());
            for (int n = 1; n <= MaxFotos; ++n) {
                const TSlot& s = FSlots[n - 1];
                if (s.Preenchido && QFileInfo::exists(s.Arquivo)) {
                    try {
                        cliente.UploadImage(id, s.Arquivo, n);
                    } catch (const std::exception& e) {
                        // One failed photo gives a notice and the loop goes on, so the remaining
                        // numbers are still sent.
                        FAviso.Mostrar(this, TituloAvisos, QStringLiteral("Aviso na imagem %1: %2").arg(n).arg(MensagemDe(e)));
                    }
                } else {
                    try {
                        cliente.DeleteImage(id, n);
                    } catch (const std::exception&) {
                        // A photo the server does not have is already gone.
                    }
                }
                Passo();
            }
            Status(QStringLiteral("Upload concluído e produto sincronizado!"));
        } catch (const std::exception& e) {
            Status(QStringLiteral("Erro: ") + MensagemDe(e));
            // The outer handler catches this and puts its own text in the status bar, so the
            // shorter one above is soon replaced.
            throw;
        }
        // Before the reload, so that pictures cached before the upload do not come back into the
        // strip.
        TImageCacheProvider().Clear(id);
        // The local choices are dropped here; what appears next is what the server returns.
        EsvaziarSlots();
        try {
            Status(QStringLiteral("Recarregando dados do produto..."));
            ResolverEVincular();
            CarregarFotos();
            Status(QStringLiteral("Produto recarregado. Fotos disponíveis: %1").arg(FQtdeFotos));
        } catch (const std::exception& e) {
            Status(QStringLiteral("Erro ao recarregar produto: %1").arg(MensagemDe(e)));
            throw;
        }
        Gauge1->setValue(Gauge1->maximum());
        Status(QStringLiteral("Operação concluída com sucesso"));
    } catch (const std::exception& e) {
        Status(QStringLiteral("Ocorreu um erro tentando efetivar as alterações no servidor remoto. Erro: %1")
                   .arg(MensagemDe(e)));
        throw;
    }
}

void TfrmDlgProductImageEditor::DeletarImagensRemotas() {
    // No is the default button, so a quick Enter does not delete anything.
    if (MessageBox(QStringLiteral("Tem certeza que deseja deletar todas as imagens do produto no servidor remoto?"),
                   QStringLiteral("Deletar imagens remotas"), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return;
    try {
        Etapa(QStringLiteral("Deletando todas as imagens do produto no servidor remoto"), 16);
        // Not tested for empty here: AtualizarAcoes enables this action only when the product has
        // an id.
        const QString id = ProductId();
        TQdImagesServerClient cliente(Config->GetEndPointWMS(), Config->GetApiKeyWMS());
        for (int n = 1; n <= MaxFotos; ++n) {
            try {
                // Numbers are deleted one at a time, and any failure counts as a missing photo: it
                // gives a notice and the next number is tried.
                cliente.DeleteImage(id, n);
            } catch (const std::exception&) {
                FAviso.Mostrar(this, TituloAvisos,
                               QStringLiteral("A imagem número %1 não foi localizada no servidor remoto").arg(n));
            }
            Passo();
        }
        TImageCacheProvider().Clear(id);
        EsvaziarSlots();
        CarregarFotos();
        Gauge1->setValue(Gauge1->maximum());
        Status(QStringLiteral("Imagens excluídas com sucesso"));
    } catch (const std::exception& e) {
        Status(QStringLiteral("Ocorreu um erro tentando deletar as imagens do produto no servidor remoto. Erro: %1")
                   .arg(MensagemDe(e)));
        throw;
    }
}

void TfrmDlgProductImageEditor::LimparCache() {
    // This action is always enabled, so it may run with no product or id. The cache is then left
    // alone and the strip is merely emptied. With an id, photos added but not yet sent are
    // replaced by the server's.
    try {
        Etapa(QStringLiteral("Excluindo cache local e atualizando imagens"), 9);
        const QString id = ProductId();
        if (!id.isEmpty()) TImageCacheProvider().Clear(id);
        Passo();
        EsvaziarSlots();
        Passo();
        CarregarFotos();
        Gauge1->setValue(Gauge1->maximum());
        Status(QStringLiteral("Operação realizada com sucesso"));
    } catch (const std::exception& e) {
        Status(QStringLiteral("Ocorreu um erro tentando excluir e atualizar o cache. Erro: %1").arg(MensagemDe(e)));
        throw;
    }
}

// ---- Pointer

bool TfrmDlgProductImageEditor::eventFilter(QObject* Objeto, QEvent* Evento) {
    for (int i = 0; i < MaxFotos; ++i) {
        // The second test leaves out slots that have no controls at the moment.
        if (Objeto != FSlots[i].Imagem || !FSlots[i].Imagem) continue;
        if (Evento->type() == QEvent::MouseButtonPress) {
            // Selects the photo and moves the focus to the strip, so that Delete acts on it. The
            // event is not used up and still goes on to the base.
            Selecionar(i + 1);
            scbImages->setFocus();
        } else if (Evento->type() == QEvent::ContextMenu) {
            // A right click selects first, so the menu's delete acts on the photo under the
            // pointer; the actions are refreshed before the menu shows them.
            Selecionar(i + 1);
            AtualizarAcoes();
            popImages->popup(static_cast<QContextMenuEvent*>(Evento)->globalPos());
            // Ends the event here. Left unhandled, it would pass up to the scroll area and open
            // the menu a second time.
            return true;
        }
    }
    // A right click beside the photos opens the same menu and leaves the selection as it is.
    if (Objeto == scbImages && Evento->type() == QEvent::ContextMenu) {
        AtualizarAcoes();
        popImages->popup(static_cast<QContextMenuEvent*>(Evento)->globalPos());
        return true;
    }
    return TfrmDlgOkCancelHelpApp::eventFilter(Objeto, Evento);
}
