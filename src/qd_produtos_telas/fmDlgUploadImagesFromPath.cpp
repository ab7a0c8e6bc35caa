/*
 * Runs a modal dialog that does one of three jobs with product photos: extracts them from the
 * database to a folder, matches the image files of a folder to products, or sends the matched
 * images to the photo server. Processar hands the choices on screen to Model, whose dataset feeds
 * the grid, so sending works on the rows that an earlier analysis left there. Model reports back
 * through callbacks set in the constructor, which move the gauges, counters and preview. These
 * callbacks also pump the event queue, so the interrupt button can set CancelarSolicitado while a
 * job runs on the same thread. The choices are read from the registry on opening and written back
 * on destruction.
 */
#include "fmDlgUploadImagesFromPath.h"
#include "uAvisoImagens.h"

#include <dmDownloadImagesFromFDB.h>

#include <CustomEdit.h>
#include <DBGrids.h>
#include <Guard.h>
#include <MessageHook.h>
#include <Servicos.h>
#include <dmConfig.h>
#include <fmDlgStatus.h>
#include <uAppCore.h>
#include <ztButton.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace fmDlgUploadImagesFromPath_impl {

using uAppCore::EValidationError;

// LerRegistro and GravarRegistro must use the same key; if it changes, the choices already stored
// are no longer found and the defaults apply.
const QString ChaveRegistroUpload = QStringLiteral("Software\\Balvenforge\\Quindora");
// The position in this list is what counts: it is stored in the registry, compared with the
// configured identifier and passed to Model as TipoIdentificacao. Reordering the entries would
// change the meaning of values already saved.
const QStringList IdentificadoresUpload{QStringLiteral("Código do Produto"), QStringLiteral("Referência do Produto"),
                                  QStringLiteral("Código de Barras")};

// Gives an invalid QVariant both when the read reports false and when it throws. Text callers can
// convert that straight to an empty string, but toInt() would turn it into 0, a real choice, so
// callers reading an index test isValid() first. Here Tipo is 4 for the combo indexes and 5 for
// the texts, the same pairs GravarRegistro uses.
QVariant LerValorUpload(const QString& Nome, Byte Tipo) {
    QVariant v;
    try {
        if (!TConfig::LerRegistro(ChaveRegistroUpload, Nome, Tipo, v)) return {};
    } catch (const Exception&) {
        return {};  // never stored: the form's defaults stand
    }
    return v;
}

// Builds one read-only counter, owned by Pai. Cor ties the counter to the grid rows of the same
// colour, so a colour changed here must also change in OnGetCellStyle.
TztEdit* ContadorUpload(QWidget* Pai, const char* Nome, QColor Cor) {
    auto* e = new TztEdit(Pai, QLatin1String(Nome));
    e->SetReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(80);
    e->setStyleSheet(QStringLiteral("background-color: %1").arg(Cor.name()));
    e->SetText(QStringLiteral("0"));
    return e;
}

// The picture of a file, for the preview.
QImage CarregarPreview(const QString& Arquivo) {
    // Tested apart from the load because QImage gives the same null image for a missing file and
    // for an unreadable one, and the user gets a different message for each.
    if (!QFileInfo::exists(Arquivo))
        throw EValidationError(QStringLiteral("O arquivo de imagem informado não foi localizado"));
    QImage imagem(Arquivo);
    // QImage doesn't throw on a bad file; a null image is its only sign of failure, turned here
    // into an exception.
    if (imagem.isNull())
        throw EOperationError(QStringLiteral("Ocorreu um erro ao tentar carregar a imagem. Erro: %1")
                                  .arg(QStringLiteral("formato de imagem não reconhecido")));
    return imagem;
}

}  // namespace fmDlgUploadImagesFromPath_impl

using namespace fmDlgUploadImagesFromPath_impl;

// The order matters: the callbacks and LerRegistro use widgets that CriarComponentes creates. The
// two ...Alterado calls after LerRegistro are needed because currentIndexChanged fires only on a
// real change: a stored operation of 1 equals the default index 1, so without the explicit call
// the source page would stay on page 0.
TfrmDlgUploadImagesFromPath::TfrmDlgUploadImagesFromPath(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    CriarComponentes();
    Model.OnEstatisticas = [this](int E, int C, int N, int I, int Env, int T) { Estatisticas(E, C, N, I, Env, T); };
    // start() on a running timer begins its wait again, so moving quickly through the rows loads
    // only the picture of the row where the user stops.
    Model.OnRegistroAlterado = [this](TDataSet&) { tmrImagePreview->start(); };
    // Gauge2 follows the stages of a job and Gauge1 the records within a stage. CancelarSolicitado
    // is read after processEvents() because a click on the interrupt button is only delivered
    // there; read earlier, it would take effect one call later.
    Model.OnProgressoEtapa = [this](int Etapa, int Total, bool& Cancelar) {
        Gauge2->setMaximum(Total);
        Gauge2->setValue(Etapa);
        QApplication::processEvents();
        Cancelar = CancelarSolicitado;
    };
    Model.OnProgressoRegistro = [this](const QString& Texto, int Atual, int Total, bool& Cancelar) {
        stbStatus->setText(Texto);
        Gauge1->setMaximum(Total);
        Gauge1->setValue(Atual);
        QApplication::processEvents();
        Cancelar = CancelarSolicitado;
    };
    LerRegistro();
    TipoOperacaoAlterado();
    CodIdentificadorAlterado();
    btnCancelarOperacao->hide();
}

// The choices are saved however the dialog was closed. The save runs inside Guard because an
// exception that leaves a destructor ends the program.
TfrmDlgUploadImagesFromPath::~TfrmDlgUploadImagesFromPath() {
    Guard([this] { GravarRegistro(); });
    // The grid is a child widget, destroyed by the base class after the members are gone. It is
    // detached first so that it doesn't keep pointers to a dead data source and dataset.
    dbgProdutos->SetDataSource(nullptr);
    dsProdutos.SetDataSet(nullptr);
}

// Widgets get their defaults first and the combo and button signals are connected near the end, so
// setting an initial index here runs no handler against widgets that don't exist yet.
void TfrmDlgUploadImagesFromPath::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgUploadImagesFromPath"));
    SetCaption(QStringLiteral("Enviar fotos para o servidor de fotos a partir de uma pasta"));
    SetClientSize(1100, 680);
    // Work starts from btnProcessar and the dialog stays open afterwards, so the inherited OK
    // button has no role.
    btnOk->hide();
    auto* vertical = new QVBoxLayout(Corpo());
    vertical->setContentsMargins(8, 6, 8, 2);

    auto* topo = new QHBoxLayout;
    auto* grpOperacao = new QGroupBox(QStringLiteral("Operação"), Corpo());
    auto* lo = new QVBoxLayout(grpOperacao);
    cboTipoOperacao = new QComboBox(grpOperacao);
    cboTipoOperacao->setObjectName(QStringLiteral("cboTipoOperacao"));
    // The indexes 0, 1 and 2 are the cases of the switches in TipoOperacaoAlterado and Processar
    // and the value stored in the registry; a new entry in the middle would shift them all.
    cboTipoOperacao->addItems({QStringLiteral("1. Extrair imagens do banco de dados para pasta"),
                               QStringLiteral("2. Carregar fotos da pasta para análise"),
                               QStringLiteral("3. Enviar Fotos Para o Servidor")});
    cboTipoOperacao->setCurrentIndex(1);
    lo->addWidget(cboTipoOperacao);
    topo->addWidget(grpOperacao, 2);
    auto* grpIdent = new QGroupBox(QStringLiteral("Código Identificador"), Corpo());
    auto* li = new QVBoxLayout(grpIdent);
    cboCodIdentificador = new QComboBox(grpIdent);
    cboCodIdentificador->setObjectName(QStringLiteral("cboCodIdentificador"));
    cboCodIdentificador->addItems(IdentificadoresUpload);
    cboCodIdentificador->setCurrentIndex(1);
    li->addWidget(cboCodIdentificador);
    topo->addWidget(grpIdent, 1);
    vertical->addLayout(topo);

    pgcOrigem = new QStackedWidget(Corpo());
    pgcOrigem->setObjectName(QStringLiteral("pgcOrigem"));
    auto* pasta = new QGroupBox(QStringLiteral("Pasta de Arquivo"));
    auto* fp = new QGridLayout(pasta);
    edtPastaImagens = new TztEdit(pasta, QStringLiteral("edtPastaImagens"));
    edtPastaImagens->SetReadOnly(true);
    btnLocalizarPastaImagens = new TztButton(pasta, QStringLiteral("btnLocalizarPastaImagens"));
    btnLocalizarPastaImagens->SetCaption(QStringLiteral("..."));
    btnLocalizarPastaImagens->setMaximumWidth(40);
    edtRegex = new QLineEdit(pasta);
    edtRegex->setObjectName(QStringLiteral("edtRegex"));
    edtRegex->setToolTip(QStringLiteral(
        "Exemplos: a expressão \\d{6} no nome \"000034.1 - ESTICADOR 1298 DA BOMBA\" resulta em \"000034\"; "
        "\\d{8} em \"00023100.1 - ABAFADOR. LADO DIREITO\" resulta em \"00023100\""));
    fp->addWidget(new QLabel(QStringLiteral("Pasta das imagens")), 0, 0);
    fp->addWidget(edtPastaImagens, 0, 1);
    fp->addWidget(btnLocalizarPastaImagens, 0, 2);
    fp->addWidget(new QLabel(QStringLiteral("Informe a expressão regular (Regex)")), 1, 0);
    fp->addWidget(edtRegex, 1, 1, 1, 2);
    auto* banco = new QGroupBox(QStringLiteral("Banco de Dados"));
    auto* fb = new QGridLayout(banco);
    edtPastaDownloadBanco = new TztEdit(banco, QStringLiteral("edtPastaDownloadBanco"));
    edtPastaDownloadBanco->SetReadOnly(true);
    btnLocalizarPastaDownloadBanco = new TztButton(banco, QStringLiteral("btnLocalizarPastaDownloadBanco"));
    btnLocalizarPastaDownloadBanco->SetCaption(QStringLiteral("..."));
    btnLocalizarPastaDownloadBanco->setMaximumWidth(40);
    cboFormatoImagens = new QComboBox(banco);
    cboFormatoImagens->setObjectName(QStringLiteral("cboFormatoImagens"));
    cboFormatoImagens->addItems({QStringLiteral("JPG"), QStringLiteral("JPEG"), QStringLiteral("BMP"), QStringLiteral("WEBP"),
                                 QStringLiteral("PNG"), QStringLiteral("JFIF")});
    cboFormatoImagens->setCurrentText(QStringLiteral("PNG"));
    fb->addWidget(new QLabel(QStringLiteral("Pasta de destino")), 0, 0);
    fb->addWidget(edtPastaDownloadBanco, 0, 1);
    fb->addWidget(btnLocalizarPastaDownloadBanco, 0, 2);
    fb->addWidget(new QLabel(QStringLiteral("Formato das Imagens")), 1, 0);
    fb->addWidget(cboFormatoImagens, 1, 1);
    // The order of insertion is significant: TipoOperacaoAlterado uses the operation's index as
    // the page index, so the database page must be 0 (extract) and the folder page 1 (analyse).
    pgcOrigem->addWidget(banco);
    pgcOrigem->addWidget(pasta);
    vertical->addWidget(pgcOrigem);

    auto* meio = new QHBoxLayout;
    dsProdutos.SetDataSet(&Model.cdsProdutos);
    dbgProdutos = new TDBGrid(Corpo(), QStringLiteral("dbgProdutos"));
    dbgProdutos->SetReadOnly(true);
    dbgProdutos->SetOptions(dgTitles | dgColumnResize | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
    dbgProdutos->SetDataSource(&dsProdutos);
    const struct {
        const char* Campo;
        const char* Titulo;
        int Largura;
    } colunas[] = {{"ID", "#", 50},
                   {"ACODPRODUTO", "Código", 70},
                   {"AREFERENCIA", "Referência", 100},
                   {"ADESCRICAO", "Descrição", 200},
                   {"COD_IDENT_ARQUIVO", "Código Identificador", 110},
                   {"COD_MARCA", "Marca: Código", 80},
                   {"DESCR_MARCA", "Marca: Descrição", 110},
                   {"IMAGE_INDEX", "Indice", 50},
                   {"NOME_ARQUIVO", "Arquivo de Imagem", 220},
                   {"EXTENSAO", "Extensão do Arquivo", 80},
                   {"PRODUCT_ID", "Product Id", 120}};
    // Titles hold accented letters and are decoded as UTF-8; field names are plain ASCII, for
    // which Latin-1 is enough.
    for (const auto& c : colunas)
        dbgProdutos->Columns().Add(QLatin1String(c.Campo), QString::fromUtf8(c.Titulo)).SetWidth(c.Largura);
    dbgProdutos->OnTitleClick = [this](TColumn& Coluna) {
        Guard([&] {
            if (!Model.cdsProdutos.IsEmpty()) OrdenarPelaColuna(*dbgProdutos, Coluna);
        });
    };
    // Ignores the row number and reads the dataset's current record, so it relies on the dataset
    // standing on the row being painted. Rows without an identifier turn grey italic and stop
    // there. For the others each later test overrides the earlier one: a row with an id, a
    // product_id and imagem_enviada "T" is set to blue, then green, and ends yellow; one with a
    // null id and nothing else stays red.
    dbgProdutos->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        TDataSet& d = Model.cdsProdutos;
        if (d.FieldByName(QStringLiteral("cod_ident_arquivo")).AsString().trimmed().isEmpty()) {
            Estilo.Italic = true;
            Estilo.Foreground = QColor(Qt::gray);
            return;
        }
        Estilo.Background = d.FieldByName(QStringLiteral("id")).IsNull() ? QColor(255, 151, 151) : QColor(165, 219, 237);
        if (!d.FieldByName(QStringLiteral("product_id")).AsString().trimmed().isEmpty())
            Estilo.Background = QColor(189, 244, 206);
        if (d.FieldByName(QStringLiteral("imagem_enviada")).AsString() == u"T") Estilo.Background = QColor(Qt::yellow);
    };
    meio->addWidget(dbgProdutos, 1);
    imgPreviewImage = new QLabel(Corpo());
    imgPreviewImage->setObjectName(QStringLiteral("imgPreviewImage"));
    imgPreviewImage->setFixedSize(220, 220);
    imgPreviewImage->setAlignment(Qt::AlignCenter);
    imgPreviewImage->setFrameShape(QFrame::Box);
    meio->addWidget(imgPreviewImage, 0, Qt::AlignTop);
    vertical->addLayout(meio, 1);
    tmrImagePreview = new QTimer(this);
    tmrImagePreview->setSingleShot(true);
    // Wait, in milliseconds, between the last change of record and the loading of its picture, so
    // browsing the grid isn't slowed by reading files.
    tmrImagePreview->setInterval(800);
    Ligar(tmrImagePreview, &QTimer::timeout, this, &TfrmDlgUploadImagesFromPath::MostrarPreview);

    pnlContadores = new QWidget(Corpo());
    auto* contadores = new QHBoxLayout(pnlContadores);
    contadores->setContentsMargins(0, 0, 0, 0);
    // Campo is the address of the dialog's own pointer, so the loop below both creates the counter
    // and stores it in the member that Estatisticas writes to.
    const struct {
        TztEdit** Campo;
        const char* Nome;
        const char* Rotulo;
        QColor Cor;
    } lista[] = {{&edtQtdeTotal, "edtQtdeTotal", "Total", QColor(0xC0, 0xC0, 0xC0)},
                 {&edtQtdeCombinado, "edtQtdeCombinado", "Encontrados", QColor(165, 219, 237)},
                 {&edtQtdeJaVinculado, "edtQtdeJaVinculado", "Product Id Vinculado", QColor(189, 244, 206)},
                 {&edtQtdeNaoEncontrado, "edtQtdeNaoEncontrado", "Não Encontrados", QColor(255, 151, 151)},
                 {&edtQtdeImagemInvalida, "edtQtdeImagemInvalida", "Imagens Inválidas", QColor(255, 188, 64)},
                 {&edtQtdeImagemEnviada, "edtQtdeImagemEnviada", "Upload Realizado", QColor(Qt::yellow)}};
    for (const auto& c : lista) {
        *c.Campo = ContadorUpload(pnlContadores, c.Nome, c.Cor);
        contadores->addWidget(new QLabel(QString::fromUtf8(c.Rotulo), pnlContadores));
        contadores->addWidget(*c.Campo);
    }
    contadores->addStretch(1);
    vertical->addWidget(pnlContadores);
    Gauge1 = new QProgressBar(Corpo());
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge2 = new QProgressBar(Corpo());
    Gauge2->setObjectName(QStringLiteral("Gauge2"));
    // Starts at 0 to 1 rather than 0 to 0, which Qt draws as an animated busy bar even with no job
    // running.
    for (QProgressBar* g : {Gauge1, Gauge2}) {
        g->setRange(0, 1);
        g->setValue(0);
        vertical->addWidget(g);
    }
    auto* base = new QHBoxLayout;
    stbStatus = new QLabel(Corpo());
    stbStatus->setObjectName(QStringLiteral("stbStatus"));
    base->addWidget(stbStatus, 1);
    btnCancelarOperacao = new TztButton(Corpo(), QStringLiteral("btnCancelarOperacao"));
    btnCancelarOperacao->SetCaption(QStringLiteral("Interromper Processo"));
    btnProcessar = new TztButton(Corpo(), QStringLiteral("btnProcessar"));
    btnProcessar->SetCaption(QStringLiteral("Processar"));
    base->addWidget(btnCancelarOperacao);
    base->addWidget(btnProcessar);
    vertical->addLayout(base);

    Ligar(cboTipoOperacao, &QComboBox::currentIndexChanged, this, &TfrmDlgUploadImagesFromPath::TipoOperacaoAlterado);
    Ligar(cboCodIdentificador, &QComboBox::currentIndexChanged, this,
          &TfrmDlgUploadImagesFromPath::CodIdentificadorAlterado);
    Ligar(btnProcessar, &QPushButton::clicked, this, &TfrmDlgUploadImagesFromPath::Processar);
    // Only raises the flag. The running job learns of it at its next progress callback, so the
    // stop isn't immediate.
    Ligar(btnCancelarOperacao, &QPushButton::clicked, this, [this] { CancelarSolicitado = true; });
    Ligar(btnLocalizarPastaImagens, &QPushButton::clicked, this, [this] {
        EscolherPasta(edtPastaImagens, QStringLiteral("Selecione onde estão localizadas as imagens"));
    });
    Ligar(btnLocalizarPastaDownloadBanco, &QPushButton::clicked, this, [this] {
        EscolherPasta(edtPastaDownloadBanco, QStringLiteral("Selecione a pasta para armazenamento das imagens"));
    });
    imgPreviewImage->setPixmap(ImagemIndisponivel(200));
}

// The analysed list belongs to this dialog's Model and goes away with it, so analysis and upload
// have to happen in the same opening.
void TfrmDlgUploadImagesFromPath::Abrir() {
    TFormPtr<TfrmDlgUploadImagesFromPath> f(TForm::Create<TfrmDlgUploadImagesFromPath>());
    f->ShowModal();
}

// Runs with the signals already connected, so an index that differs from the default also triggers
// its handler. Missing or out-of-range identifiers leave the default from CriarComponentes, while
// a missing text empties its field.
void TfrmDlgUploadImagesFromPath::LerRegistro() {
    const QVariant ident = LerValorUpload(QStringLiteral("CodIdentificadorUploadImages"), 4);
    if (ident.isValid() && ident.toInt() >= 0 && ident.toInt() <= 2) cboCodIdentificador->setCurrentIndex(ident.toInt());
    // The stored operation is brought into the range 0 to 1: 2 or more opens as 1, a negative
    // value as 0.
    const QVariant operacao = LerValorUpload(QStringLiteral("TipoOperacaoUploadImages"), 4);
    // An upload is never where the dialog opens: it follows an analysis.
    if (operacao.isValid()) cboTipoOperacao->setCurrentIndex(operacao.toInt() >= 2 ? 1 : std::max(0, operacao.toInt()));
    edtPastaDownloadBanco->SetText(LerValorUpload(QStringLiteral("PastaDownloadImagensBanco"), 5).toString());
    edtPastaImagens->SetText(LerValorUpload(QStringLiteral("LocalizarPastaImagens"), 5).toString());
    edtRegex->setText(LerValorUpload(QStringLiteral("RegexUploadImages"), 5).toString());
}

// Names and type numbers must match those in LerRegistro. The operation is written as it stands,
// even 2 for an upload; the limit is applied on reading.
void TfrmDlgUploadImagesFromPath::GravarRegistro() {
    TConfig::GravarRegistro(ChaveRegistroUpload, QStringLiteral("CodIdentificadorUploadImages"), 4, cboCodIdentificador->currentIndex());
    TConfig::GravarRegistro(ChaveRegistroUpload, QStringLiteral("TipoOperacaoUploadImages"), 4, cboTipoOperacao->currentIndex());
    TConfig::GravarRegistro(ChaveRegistroUpload, QStringLiteral("PastaDownloadImagensBanco"), 5, edtPastaDownloadBanco->Text());
    TConfig::GravarRegistro(ChaveRegistroUpload, QStringLiteral("LocalizarPastaImagens"), 5, edtPastaImagens->Text());
    TConfig::GravarRegistro(ChaveRegistroUpload, QStringLiteral("RegexUploadImages"), 5, edtRegex->text());
}

// Also called directly by the constructor, so it must set the whole state for each operation and
// not rely on a previous one: the page, its visibility and whether the identifier can be chosen.
void TfrmDlgUploadImagesFromPath::TipoOperacaoAlterado() {
    switch (cboTipoOperacao->currentIndex()) {
        case 0:
        case 1:
            pgcOrigem->show();
            pgcOrigem->setCurrentIndex(cboTipoOperacao->currentIndex());
            cboCodIdentificador->setEnabled(true);
            break;
        case 2: {
            pgcOrigem->hide();
            cboCodIdentificador->setEnabled(false);
            // When sending, the identifier comes from the configuration and is locked against
            // editing. Without a Config it falls back to 0, and a configured value outside 0 to 2
            // leaves the combo as it was. Returning to another operation unlocks the combo but
            // keeps the configured value in it.
            const int ident = Config ? Config->GetCodIdentServidorFotos() : 0;
            if (ident >= 0 && ident <= 2) cboCodIdentificador->setCurrentIndex(ident);
            break;
        }
        // Reached when the combo has no selection, which Qt reports as index -1.
        default:
            throw EValidationError(QStringLiteral("Erro: Selecione uma origem dos arquivos válida e tente novamente"));
    }
}

// The expression can be edited only for identification by product code, index 0. Disabling the
// field keeps its text, which is still saved and still passed to Model.
void TfrmDlgUploadImagesFromPath::CodIdentificadorAlterado() {
    const bool porCodigo = cboCodIdentificador->currentIndex() == 0;
    edtRegex->setEnabled(porCodigo);
    edtRegex->setStyleSheet(porCodigo ? QStringLiteral("background-color: white")
                                      : QStringLiteral("background-color: silver"));
}

// An empty result leaves the field as it was. With no folder yet, the search starts at the
// program's own directory. The path is kept with native separators for display, so users of the
// field convert it back with fromNativeSeparators.
void TfrmDlgUploadImagesFromPath::EscolherPasta(TztEdit* Campo, const QString& Titulo) {
    const QString inicio = Campo->Text().trimmed().isEmpty() ? QCoreApplication::applicationDirPath() : Campo->Text();
    const QString pasta = TServicos::Arquivos().EscolherPasta(Titulo, inicio);
    if (!pasta.isEmpty()) Campo->SetText(QDir::toNativeSeparators(pasta));
}

// MB_DEFBUTTON2 puts the focus on No, so pressing Enter by reflex doesn't start a job.
bool TfrmDlgUploadImagesFromPath::Confirmar() {
    return MessageBox(QStringLiteral("Confirma a operação com base no código identificador: [%1]?")
                          .arg(cboCodIdentificador->currentText()),
                      QStringLiteral("Iniciar Processamento"), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

// Model gets the identifier and the expression before the job is chosen, since Analisar and Enviar
// pass neither of them on. Exceptions from the jobs go through to the caller.
void TfrmDlgUploadImagesFromPath::Processar() {
    Model.TipoIdentificacao = cboCodIdentificador->currentIndex();
    Model.ExpressaoRegular = edtRegex->text();
    switch (cboTipoOperacao->currentIndex()) {
        case 0: Extrair(); break;
        case 1: Analisar(); break;
        case 2: Enviar(); break;
        default: break;
    }
}

void TfrmDlgUploadImagesFromPath::Extrair() {
    const QString pasta = edtPastaDownloadBanco->Text().trimmed();
    // Accepts an existing empty folder or a path that doesn't exist yet; a blank path or a folder
    // with content is refused, so extracted files don't mix with others.
    if (pasta.isEmpty() || (QFileInfo(pasta).isDir() && !TUploadImagesFromPathModel::PastaVazia(pasta)))
        throw EValidationError(QStringLiteral("Erro: Selecione uma pasta vazia para armazenamento das imagens e tente novamente"));
    // mkdir creates only the last level of the path. It runs before the confirmation, so answering
    // No leaves an empty folder, which the test above accepts next time.
    if (!QFileInfo(pasta).isDir()) QDir().mkdir(pasta);
    if (!Confirmar()) return;
    TDownloadImageFromFDB extracao;
    // The extraction has its own object and callback, apart from Model's, and moves only Gauge1.
    // The maximum is kept at 1 or more because a total of 0 would turn the bar into Qt's busy
    // animation.
    extracao.OnProgresso = [this](const QString& Texto, int Atual, int Total, bool& Cancelar) {
        stbStatus->setText(Texto);
        Gauge1->setMaximum(std::max(1, Total));
        Gauge1->setValue(Atual);
        QApplication::processEvents();
        Cancelar = CancelarSolicitado;
    };
    // The callback's processEvents() would deliver a second click on Processar and start another
    // extraction inside this one, hence the disabled button.
    btnProcessar->setEnabled(false);
    btnCancelarOperacao->show();
    // Cleared for each run; a flag left from an interrupted job would cancel this one at its first
    // progress report.
    CancelarSolicitado = false;
    const bool porMarca = MessageBox(QStringLiteral("Deseja organizar as imagens em pastas separadas por marca?"),
                                     QStringLiteral("Extrair imagens do banco"), MB_YESNO | MB_ICONQUESTION) == IDYES;
    const auto restaurar = [this] {
        btnProcessar->setEnabled(true);
        btnCancelarOperacao->hide();
    };
    // The buttons are restored on both ways out, and the exception goes on to the caller with its
    // message intact.
    try {
        extracao.ExtrairImagens(QDir::fromNativeSeparators(pasta), porMarca, cboCodIdentificador->currentIndex());
    } catch (...) {
        restaurar();
        throw;
    }
    restaurar();
    // Unreadable photos don't abort the extraction; they are gathered in Ignoradas and shown in
    // one message, after the buttons are back to normal.
    if (!extracao.Ignoradas.isEmpty())
        MessageBox(QStringLiteral("As fotos dos produtos abaixo não são imagens legíveis e não foram extraídas:\r\n") +
                       extracao.Ignoradas.join(QStringLiteral("\r\n")),
                   Caption(), MB_OK | MB_ICONWARNING);
}

// The three Model steps depend on each other: files are listed, then loaded, then matched to
// products. The status window is closed on failure too, before the exception goes on.
void TfrmDlgUploadImagesFromPath::Analisar() {
    if (!Confirmar()) return;
    TfrmDlgStatus* status = MostrarStatus(QStringLiteral("Processando... Verificando os arquivos de imagens..."), true, 100);
    // Zeroed before the work so that an analysis that fails early doesn't leave the previous run's
    // figures on screen.
    Estatisticas(0, 0, 0, 0, 0, 0);
    try {
        Model.ListarArquivos(QDir::fromNativeSeparators(edtPastaImagens->Text().trimmed()));
        status->SetMensagem(QStringLiteral("Processando... Carregando arquivos de imagens"));
        Model.CarregarArquivos();
        status->SetMensagem(QStringLiteral("Processando... Localizando os produtos referentes as imagens no banco de dados"));
        Model.LocalizarProdutos();
    } catch (...) {
        FecharStatus(status);
        throw;
    }
    FecharStatus(status);
}

// Takes no folder or file: it sends what Analisar left in Model. The counters are hidden while it
// runs and come back even when sending throws.
void TfrmDlgUploadImagesFromPath::Enviar() {
    if (!Confirmar()) return;
    btnCancelarOperacao->show();
    pnlContadores->hide();
    CancelarSolicitado = false;
    const auto restaurar = [this] {
        pnlContadores->show();
        btnCancelarOperacao->hide();
    };
    try {
        Model.EnviarImagens();
    } catch (...) {
        restaurar();
        throw;
    }
    restaurar();
}

// The total arrives last but is shown first, and all six arguments are int, so a swapped pair
// would compile unnoticed. For example, (7, 4, 2, 1, 0, 10) shows 10 in Total, 7 in Encontrados, 4
// in Product Id Vinculado and 2 in Não Encontrados.
void TfrmDlgUploadImagesFromPath::Estatisticas(int Encontrados, int ComProductId, int NaoEncontrados, int Invalidos,
                                               int Enviados, int Total) {
    edtQtdeTotal->SetText(QString::number(Total));
    edtQtdeCombinado->SetText(QString::number(Encontrados));
    edtQtdeJaVinculado->SetText(QString::number(ComProductId));
    edtQtdeNaoEncontrado->SetText(QString::number(NaoEncontrados));
    edtQtdeImagemInvalida->SetText(QString::number(Invalidos));
    edtQtdeImagemEnviada->SetText(QString::number(Enviados));
}

void TfrmDlgUploadImagesFromPath::MostrarPreview() {
    tmrImagePreview->stop();
    // The placeholder goes in first, so it remains when the list is empty, the file is gone or
    // CarregarPreview throws; the previous row's picture never stays beside the new row.
    imgPreviewImage->setPixmap(ImagemIndisponivel(200));
    const QString arquivo = Model.cdsProdutos.IsEmpty()
                                ? QString()
                                : Model.cdsProdutos.FieldByName(QStringLiteral("nome_arquivo")).AsString().trimmed();
    if (arquivo.isEmpty() || !QFileInfo::exists(arquivo)) return;
    // Fits the picture into 200 x 200 without distortion, inside the fixed 220 x 220 label: 800 x
    // 400 becomes 200 x 100, and a small 50 x 50 is enlarged to 200 x 200.
    imgPreviewImage->setPixmap(QPixmap::fromImage(CarregarPreview(arquivo).scaled(
        200, 200, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}
