#include "fmDlgNFeException.h"

#include <Guard.h>
#include <ztButton.h>

#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace fmDlgNFeException_impl {

const QString ExibirDetalhes = QStringLiteral("E&xibir Detalhes");
const QString OcultarDetalhes = QStringLiteral("&Ocultar Detalhes");

// The design's client area; the XML view takes the bottom of it.
constexpr int Largura = 675;
constexpr int Altura = 379;
constexpr int TopoXml = 125;

// The XML indented for reading, as a browser shows it; a text that is not
// well-formed XML (an HTML error page, a truncated answer) is shown as it came.
QString XmlFormatado(const QString& Xml) {
    QXmlStreamReader leitor(Xml);
    // Names and xmlns attributes copied as written: with namespaces resolved
    // the writer would invent prefixes of its own.
    leitor.setNamespaceProcessing(false);
    QString saida;
    QXmlStreamWriter escritor(&saida);
    escritor.setAutoFormatting(true);
    escritor.setAutoFormattingIndent(2);
    while (!leitor.atEnd()) {
        leitor.readNext();
        if (leitor.hasError()) return Xml;
        // The declaration is kept as written: the writer would restate the
        // encoding as that of its QString.
        if (leitor.isStartDocument() || leitor.isEndDocument()) continue;
        if (leitor.isWhitespace()) continue;
        if (leitor.isStartElement()) {
            escritor.writeStartElement(leitor.qualifiedName().toString());
            for (const QXmlStreamAttribute& atributo : leitor.attributes())
                escritor.writeAttribute(atributo.qualifiedName().toString(), atributo.value().toString());
        } else {
            escritor.writeCurrentToken(leitor);
        }
    }
    QString declaracao;
    if (const QString inicio = Xml.trimmed(); inicio.startsWith(QLatin1String("<?xml ")))
        declaracao = inicio.left(inicio.indexOf(QLatin1String("?>")) + 2) + QLatin1Char('\n');
    return declaracao + saida.trimmed();
}

}  // namespace fmDlgNFeException_impl

using namespace fmDlgNFeException_impl;

TfrmDlgNFeException::TfrmDlgNFeException(QWidget* Owner) : TForm(Owner) {
    setObjectName(QStringLiteral("frmDlgNFeException"));
    SetCaption(QStringLiteral("Erro"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPixelSize(11);
    setFont(fonte);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(12, 12, 32, 32);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));

    lblMsgErro = new QLabel(this);
    lblMsgErro->setObjectName(QStringLiteral("lblMsgErro"));
    lblMsgErro->setGeometry(56, 12, Largura - 56 - 12, 70);
    lblMsgErro->setWordWrap(true);
    lblMsgErro->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // SEFAZ reasons may hold "<" and "&": never rich text.
    lblMsgErro->setTextFormat(Qt::PlainText);
    lblMsgErro->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto NovoBotao = [this](const char* Nome, const QString& Legenda, int X, int LarguraBotao) {
        auto* botao = new TztButton(this, QString::fromLatin1(Nome));
        botao->SetCaption(Legenda);
        botao->setGeometry(X, 92, LarguraBotao, 25);
        return botao;
    };
    btnEnviarRelatorio = NovoBotao("btnEnviarRelatorio", QStringLiteral("Enviar Relatório"), 56, 120);
    btnEnviarRelatorio->setToolTip(QStringLiteral("Envia um email com os dados do erro para a Balvenforge."));
    btnExibirDetalhes = NovoBotao("btnExibirDetalhes", ExibirDetalhes, Largura - 12 - 75 - 6 - 120, 120);
    btnExibirDetalhes->setToolTip(QStringLiteral("Exibe detalhes do erro."));
    btnFechar = NovoBotao("btnFechar", QStringLiteral("&Fechar"), Largura - 12 - 75, 75);
    btnFechar->SetDefault(true);
    btnFechar->SetCancel(true);

    wbXml = new QPlainTextEdit(this);
    wbXml->setObjectName(QStringLiteral("wbXml"));
    wbXml->setGeometry(0, TopoXml, Largura, Altura - TopoXml - 8);
    wbXml->setReadOnly(true);
    wbXml->setLineWrapMode(QPlainTextEdit::NoWrap);
    wbXml->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    setTabOrder(btnFechar, btnExibirDetalhes);
    setTabOrder(btnExibirDetalhes, btnEnviarRelatorio);
    setTabOrder(btnEnviarRelatorio, wbXml);
    SetClientSize(Largura, Altura);

    Ligar(btnFechar, &TButton::clicked, this, &TfrmDlgNFeException::btnFecharClick);
    Ligar(btnExibirDetalhes, &TButton::clicked, this, &TfrmDlgNFeException::btnExibirDetalhesClick);
    Ligar(btnEnviarRelatorio, &TButton::clicked, this, &TfrmDlgNFeException::btnEnviarRelatorioClick);
}

void TfrmDlgNFeException::Exibir(const ENfeException& E, const TEnviarRelatorioNFe& OnEnviarRelatorio) {
    TFormPtr<TfrmDlgNFeException> dialogo(TForm::Create<TfrmDlgNFeException>());
    dialogo->OnEnviarRelatorio = OnEnviarRelatorio;
    dialogo->ExibirExcecao(E);
    dialogo->ShowModal();
}

// Shown as text rather than through a temporary file and a browser: the XML
// never touches the disk.
void TfrmDlgNFeException::ExibirExcecao(const ENfeException& E) {
    FExcecao = &E;
    QString mensagem = E.Message();
    mensagem.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lblMsgErro->setText(mensagem);
    wbXml->setPlainText(XmlFormatado(E.Xml()));
}

void TfrmDlgNFeException::FormCreate() {
    TForm::FormCreate();
    SetClientSize(Largura, wbXml->y() - 2);
}

void TfrmDlgNFeException::FormShow() {
    TForm::FormShow();
    btnEnviarRelatorio->setVisible(bool(OnEnviarRelatorio));
    btnFechar->setFocus();
}

void TfrmDlgNFeException::btnFecharClick() { Close(); }

void TfrmDlgNFeException::btnExibirDetalhesClick() {
    if (btnExibirDetalhes->Caption() == ExibirDetalhes) {
        btnExibirDetalhes->SetCaption(OcultarDetalhes);
        SetClientSize(Largura, wbXml->y() + wbXml->height() + 8);
    } else {
        btnExibirDetalhes->SetCaption(ExibirDetalhes);
        SetClientSize(Largura, wbXml->y() - 2);
    }
}

void TfrmDlgNFeException::btnEnviarRelatorioClick() {
    if (OnEnviarRelatorio && FExcecao) OnEnviarRelatorio(*FExcecao);
}
