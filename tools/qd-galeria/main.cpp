// qd-galeria <pasta>: draws every base form and control of the screens
// offscreen and saves each as a PNG in the folder, so a person can review
// labels, texts, money and dates without clicking through the program.
#include <CustomEdit.h>
#include <DBClient.h>
#include <Forms.h>
#include <Servicos.h>
#include <SysUtils.h>
#include <dmImageLists.h>
#include <fmCad2Flds.h>
#include <fmConGenerica.h>
#include <fmDlgCustomPesquisaDataSet.h>
#include <fmDlgMarcarCampos.h>
#include <fmDlgPesquisaCodDesc.h>
#include <fmDlgOkCancelHelpApp.h>
#include <fmDlgStatus.h>
#include <fmToolBarForm.h>
#include <frPeriodo.h>
#include <ztButton.h>
#include <ztCheckBox.h>
#include <ztCtrls.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDialogs.h>
#include <ztHyperText.h>

#include <QApplication>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QSize>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>

namespace qd_galeria_impl {

QString Pasta;
int Falhas = 0;

void Salvar(QWidget* W, const QString& Nome) {
    W->show();
    QApplication::processEvents();
    const QString arquivo = QDir(Pasta).filePath(Nome + QStringLiteral(".png"));
    // The shops' smallest screen: a form that does not fit it hides its buttons.
    const QSize tela(1366, 768), tamanho = W->frameGeometry().size().expandedTo(W->size());
    if (tamanho.width() > tela.width() || tamanho.height() > tela.height()) {
        std::fprintf(stderr, "qd-galeria: %s tem %dx%d e não cabe em %dx%d\n", qPrintable(Nome), tamanho.width(),
                     tamanho.height(), tela.width(), tela.height());
        ++Falhas;
    }
    if (!W->grab().save(arquivo)) {
        std::fprintf(stderr, "qd-galeria: não foi possível gravar %s\n", qPrintable(arquivo));
        ++Falhas;
        return;
    }
    std::printf("%s\n", qPrintable(arquivo));
}

// Modal forms are drawn instead of run: the picture, then Cancel.
class TFotografo : public IModalRunner {
public:
    QString Nome;
    int Executar(TForm& Form) override {
        Salvar(&Form, Nome);
        return mrCancel;
    }
};

QWidget* Controles() {
    auto* w = new QWidget;
    w->setWindowTitle(QStringLiteral("Controles"));
    w->setAutoFillBackground(true);
    auto* grade = new QFormLayout(w);
    auto Edit = [&](const QString& Rotulo, TEditType Estilo, int Casas, const QString& Texto) {
        auto* e = new TztEdit(w);
        e->SetEditStyle(Estilo);
        e->SetDecimalPlaces(Casas);
        e->SetText(Texto);
        e->UpdateDisplay();
        grade->addRow(Rotulo, e);
    };
    Edit(QStringLiteral("Valor (moeda):"), esCurrency, 2, QStringLiteral("1234,5"));
    Edit(QStringLiteral("Quantidade:"), esFloat, 3, QStringLiteral("12,125"));
    Edit(QStringLiteral("Código:"), esInteger, 6, QStringLiteral("42"));
    Edit(QStringLiteral("Desconto:"), esPercentage, 2, QStringLiteral("12,5"));
    Edit(QStringLiteral("Vencimento:"), esDateTime, 0, QStringLiteral("15/12/2026"));
    auto* num = new TNumEdit(w);
    num->SetAsFloat(-15);
    num->UpdateDisplay();
    grade->addRow(QStringLiteral("TNumEdit:"), num);
    auto* botoes = new QWidget(w);
    auto* linha = new QHBoxLayout(botoes);
    auto* ok = new TztButton(botoes, QStringLiteral("btnOk"));
    ok->SetCaption(QStringLiteral("Ok"));
    ok->SetDefault(true);
    auto* cancela = new TztButton(botoes, QStringLiteral("btnCancela"));
    cancela->SetCaption(QStringLiteral("Cancela"));
    auto* ajuda = new TztButton(botoes, QStringLiteral("btnAjuda"));
    ajuda->SetCaption(QStringLiteral("Ajuda"));
    ajuda->setEnabled(false);
    for (auto* b : {ok, cancela, ajuda}) {
        b->setFixedSize(75, 25);
        linha->addWidget(b);
    }
    grade->addRow(QStringLiteral("Botões:"), botoes);
    auto* marcado = new TztCheckBox(w);
    marcado->SetCaption(QStringLiteral("Cliente ativo"));
    marcado->SetChecked(true);
    grade->addRow(QStringLiteral("Marcação:"), marcado);
    auto* titulo = new TztLabel(w);
    titulo->SetCaption(QStringLiteral("Quindora - Sistema de Automação Comercial"));
    titulo->SetShadowDepth(1);
    titulo->SetShadowColor(QColor(43, 57, 83));
    titulo->SetFontColor(Qt::white);
    titulo->SetTransparent(false);
    titulo->SetColor(QColor(106, 175, 232));
    grade->addRow(QStringLiteral("Rótulo:"), titulo);
    auto* link = new TztHyperLabel(w);
    link->SetCaption(QStringLiteral("Abrir o cadastro de clientes"));
    grade->addRow(QStringLiteral("Link:"), link);
    auto* texto = new TztHyperText(w);
    texto->SetCaption(QStringLiteral("Ver títulos em atraso (A&B)"));
    grade->addRow(QStringLiteral("Texto-link:"), texto);
    auto* grad = new TztGradient(w);
    grad->setFixedHeight(24);
    grade->addRow(QStringLiteral("Gradiente:"), grad);
    w->resize(460, w->sizeHint().height());
    // The edits show their display form, as when the user has left them.
    ok->setFocus();
    return w;
}

// A record form over a small in-memory table.
class TfrmGaleria : public TfrmToolBarForm {
public:
    explicit TfrmGaleria(TDataSet* Dados) {
        SetCaption(QStringLiteral("Cadastro de Cores"));
        DSDados.SetDataSet(Dados);
        auto* painel = new QWidget(this);
        auto* f = new QFormLayout(painel);
        auto* codigo = new TDBEdit(painel, QStringLiteral("edtCodigo"));
        codigo->SetDataSource(&DSDados);
        codigo->SetDataField(QStringLiteral("CODIGO"));
        auto* nome = new TDBEdit(painel, QStringLiteral("edtNome"));
        nome->SetDataSource(&DSDados);
        nome->SetDataField(QStringLiteral("NOME"));
        auto* tipo = new TztDbValueCombobox(painel, QStringLiteral("cboTipo"));
        tipo->SetItems({QStringLiteral("Física"), QStringLiteral("Jurídica")});
        tipo->SetValues({QStringLiteral("F"), QStringLiteral("J")});
        tipo->SetDataSource(&DSDados);
        tipo->SetDataField(QStringLiteral("TIPO"));
        f->addRow(QStringLiteral("Código:"), codigo);
        f->addRow(QStringLiteral("Nome:"), nome);
        f->addRow(QStringLiteral("Tipo:"), tipo);
        auto* grade = new TztDBGrid(painel, QStringLiteral("grdDados"));
        grade->SetDataSource(&DSDados);
        grade->setMinimumHeight(220);
        f->addRow(grade);
        AdicionarAoCorpo(painel);
    }
};

class TfrmCadCoresGaleria : public TfrmCad2Flds {
public:
    TfrmCadCoresGaleria() {
        SetCaption(QStringLiteral("Cadastro de Unidades de Medida"));
        FUnidades.FieldDefs().Add(QStringLiteral("ACODIGO"), ftInteger);
        FUnidades.FieldDefs().Add(QStringLiteral("ADESCRICAO"), ftString, 40);
        FUnidades.CreateDataSet();
        FUnidades.Append();
        FUnidades.FieldByName(QStringLiteral("ACODIGO")).SetAsInteger(3);
        FUnidades.FieldByName(QStringLiteral("ADESCRICAO")).SetAsString(QStringLiteral("CAIXA COM 12 UNIDADES"));
        FUnidades.Post();
        FUnidades.MergeChangeLog();
        DSDados.SetDataSet(&FUnidades);
    }
    TClientDataSet FUnidades;
};

class TfrmMDIGaleria : public TfrmCustomMDI {
public:
    TfrmMDIGaleria() {
        SetCaption(QStringLiteral("Consulta Genérica"));
        auto* l = new QVBoxLayout(this);
        auto* periodo = new TfmePeriodo(this);
        l->addWidget(periodo);
        l->addStretch(1);
    }
};

class TfrmPesquisaUnidadesGaleria : public TfrmDlgPesquisaCodDesc {
public:
    TfrmPesquisaUnidadesGaleria() { SetCaption(QStringLiteral("Pesquisa de Unidades de Medida")); }

protected:
    QString CampoCodigo() const override { return QStringLiteral("ACODUNIDADE"); }
    QString CampoDescricao() const override { return QStringLiteral("ADESCRICAO"); }
    QString NomeTabela() const override { return QStringLiteral("UNIDADES"); }
};

class TfrmConGenericaGaleria : public TfrmConGenerica {
public:
    TfrmConGenericaGaleria() { SetCaption(QStringLiteral("Consulta de Notas Fiscais")); }
};

}  // namespace qd_galeria_impl

int main(int argc, char** argv) {
    using namespace qd_galeria_impl;
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    TAplicacaoQt app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Quindora"));
    QApplication::setApplicationVersion(QStringLiteral(QD_VERSION));
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    FormatSettings = TFormatSettings::Brasil();
    if (argc < 2) {
        std::fprintf(stderr, "uso: qd-galeria <pasta>\n");
        return 2;
    }
    Pasta = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QDir().mkpath(Pasta)) {
        std::fprintf(stderr, "qd-galeria: não foi possível criar a pasta %s\n", argv[1]);
        return 1;
    }
    // Search dialogs keep their columns in a file of the current folder when
    // they close: a private folder, gone at the end, takes them.
    QTemporaryDir rascunho;
    if (!rascunho.isValid() || !QDir::setCurrent(rascunho.path())) {
        std::fprintf(stderr, "qd-galeria: não foi possível criar uma pasta temporária\n");
        return 1;
    }
    TImageLists imagens;
    ImageLists = &imagens;
    TFotografo fotografo;
    IModalRunner* anterior = TServicos::SetModal(&fotografo);

    std::unique_ptr<QWidget> controles(Controles());
    Salvar(controles.get(), QStringLiteral("controles"));

    auto Dialogo = [&](TForm* F, const QString& Nome) {
        std::unique_ptr<TForm> dono(F);
        Salvar(F, Nome);
    };
    Dialogo(TForm::Create<TfrmDlgGeneric>(), QStringLiteral("dlg-generico"));
    Dialogo(TForm::Create<TfrmDlgOkCancelHelp>(), QStringLiteral("dlg-ok-cancela-ajuda"));
    Dialogo(TForm::Create<TfrmDlgOkCancelHelpApp>(), QStringLiteral("dlg-ok-cancela-ajuda-app"));

    TfrmDlgStatus* status = MostrarStatus(QStringLiteral("Processando... Aguarde, por favor\r\nRegistros processados: 0"),
                                          true, 100, [](QObject*) {});
    status->SetPosicao(40);
    Salvar(status, QStringLiteral("dlg-status"));
    FecharStatus(status);

    fotografo.Nome = QStringLiteral("pedir-inteiro");
    int inteiro = 12;
    PedirInteiro(QStringLiteral("Quantidade"), QStringLiteral("Quantas etiquetas?"), inteiro);
    fotografo.Nome = QStringLiteral("pedir-valor");
    double valor = 3.5;
    PedirValor(QStringLiteral("Desconto"), QStringLiteral("Valor do desconto (R$):"), valor, 2);
    fotografo.Nome = QStringLiteral("senha");
    TztPasswordDialog senha;
    senha.SetUsuarios({QStringLiteral("ANA"), QStringLiteral("SUPERVISOR")});
    QString usuario;
    senha.Executar(usuario);

    auto* frame = new TfmePeriodo;
    std::unique_ptr<QWidget> dono(frame);
    Salvar(frame, QStringLiteral("periodo"));

    TClientDataSet dados;
    dados.FieldDefs().Add(QStringLiteral("CODIGO"), ftInteger);
    dados.FieldDefs().Add(QStringLiteral("NOME"), ftString, 40);
    dados.FieldDefs().Add(QStringLiteral("TIPO"), ftString, 1);
    dados.CreateDataSet();
    const struct {
        int Codigo;
        const char* Nome;
        const char* Tipo;
    } linhas[] = {{1, "D'ÁVILA AÇÚCAR LTDA", "J"}, {2, "JOÃO DA SILVA", "F"}, {3, "MERCADINHO SÃO JOSÉ", "J"}};
    for (const auto& l : linhas) {
        dados.Append();
        dados.FieldByName(QStringLiteral("CODIGO")).SetAsInteger(l.Codigo);
        dados.FieldByName(QStringLiteral("NOME")).SetAsString(QString::fromUtf8(l.Nome));
        dados.FieldByName(QStringLiteral("TIPO")).SetAsString(QString::fromLatin1(l.Tipo));
        dados.Post();
    }
    dados.MergeChangeLog();
    dados.First();
    {
        std::unique_ptr<TForm> f(TForm::Create<TfrmGaleria>(&dados));
        static_cast<TfrmToolBarForm*>(f.get())->AtualizarAcoes();
        Salvar(f.get(), QStringLiteral("cadastro-barra"));
    }
    {
        std::unique_ptr<TForm> f(TForm::Create<TfrmCadCoresGaleria>());
        static_cast<TfrmToolBarForm*>(f.get())->AtualizarAcoes();
        Salvar(f.get(), QStringLiteral("cadastro-2-campos"));
    }
    {
        std::unique_ptr<TForm> f(TForm::Create<TfrmMDIGaleria>());
        Salvar(f.get(), QStringLiteral("mdi-periodo"));
    }
    // The search dialogs and the query form build their queries only when the
    // user searches, so they can be drawn without a database.
    auto Tentar = [&](const QString& Nome, auto Criar) {
        try {
            std::unique_ptr<TForm> f(Criar());
            Salvar(f.get(), Nome);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "qd-galeria: %s: %s\n", qPrintable(Nome), e.what());
            ++Falhas;
        }
    };
    Tentar(QStringLiteral("pesquisa-cod-desc"), [] { return TForm::Create<TfrmPesquisaUnidadesGaleria>(); });
    Tentar(QStringLiteral("pesquisa-em-memoria"), [] { return TForm::Create<TfrmDlgCustomPesquisaDataSet>(); });
    Tentar(QStringLiteral("consulta-generica"), [] { return TForm::Create<TfrmConGenericaGaleria>(); });
    Tentar(QStringLiteral("marcar-campos"), [] { return TForm::Create<TfrmDlgMarcarCampos>(); });
    TServicos::SetModal(anterior);
    ImageLists = nullptr;
    return Falhas == 0 ? 0 : 1;
}
