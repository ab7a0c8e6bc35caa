#include "Servicos.h"

#include "Forms.h"
#include "Guard.h"

#include <Descritores.h>
#include <MessageHook.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QGuiApplication>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QUrl>

// The VCL modal loop: the form is shown modal and runs its own event loop
// until ModalResult is set (then FormCloseQuery and FormClose may still keep
// it open), it is hidden or closed, or the program quits.
class TModalRunnerPadrao : public IModalRunner {
public:
    int Executar(TForm& Form) override;

private:
    static bool FecharModal(TForm& Form, TCloseAction& Acao);
};

namespace Servicos_impl {

bool TemTela() {
    const QString plataforma = QGuiApplication::platformName();
    return plataforma != QLatin1String("offscreen") && plataforma != QLatin1String("minimal");
}

// Wakes the modal loop when the form is hidden.
class TFiltroOcultar : public QObject {
public:
    TFiltroOcultar(QEventLoop& Laco, int Codigo) : FLaco(Laco), FCodigo(Codigo) {}
    bool eventFilter(QObject*, QEvent* Evento) override {
        if (Evento->type() == QEvent::Hide) FLaco.exit(FCodigo);
        return false;
    }

private:
    QEventLoop& FLaco;
    int FCodigo;
};

class TModeloDatasArquivos : public QIdentityProxyModel {
public:
    QVariant data(const QModelIndex& Indice, int Papel) const override {
        // The fourth column of Qt's file model is the date of the last change.
        if (Papel == Qt::DisplayRole && Indice.column() == 3)
            if (auto* arquivos = qobject_cast<QFileSystemModel*>(sourceModel()))
                return QLocale(QLocale::Portuguese, QLocale::Brazil)
                    .toString(arquivos->lastModified(mapToSource(Indice)), QStringLiteral("dd/MM/yyyy HH:mm"));
        return QIdentityProxyModel::data(Indice, Papel);
    }
};

// The dialog of the static QFileDialog helpers, with the program's dates.
struct TEscolha {
    QStringList Arquivos;
    QString Filtro;
};

TEscolha Escolher(const QString& Titulo, const QString& Pasta, const QString& Filtro, QFileDialog::FileMode Modo,
                  QFileDialog::AcceptMode Aceite, QFileDialog::Options Opcoes = {}) {
    QFileDialog dialogo(QApplication::activeWindow(), Titulo, Pasta, Filtro);
    dialogo.setProxyModel(NovoModeloDatasArquivos());
    dialogo.setFileMode(Modo);
    dialogo.setAcceptMode(Aceite);
    dialogo.setOptions(Opcoes);
    if (dialogo.exec() != QDialog::Accepted) return {};
    return {dialogo.selectedFiles(), dialogo.selectedNameFilter()};
}

QString Primeiro(const TEscolha& Escolha) { return Escolha.Arquivos.value(0); }

class TArquivosPadrao : public IFileDialogs {
public:
    QString AbrirArquivo(const QString& Titulo, const QString& Pasta, const QString& Filtro) override {
        if (!TemTela()) return {};
        return Primeiro(Escolher(Titulo, Pasta, Filtro, QFileDialog::ExistingFile, QFileDialog::AcceptOpen));
    }
    QStringList AbrirArquivos(const QString& Titulo, const QString& Pasta, const QString& Filtro) override {
        if (!TemTela()) return {};
        return Escolher(Titulo, Pasta, Filtro, QFileDialog::ExistingFiles, QFileDialog::AcceptOpen).Arquivos;
    }
    QString SalvarArquivo(const QString& Titulo, const QString& Nome, const QString& Filtro) override {
        if (!TemTela()) return {};
        return Primeiro(Escolher(Titulo, Nome, Filtro, QFileDialog::AnyFile, QFileDialog::AcceptSave));
    }
    QString SalvarArquivoComFiltro(const QString& Titulo, const QString& Nome, const QString& Filtro,
                                   QString& FiltroEscolhido) override {
        FiltroEscolhido.clear();
        if (!TemTela()) return {};
        const TEscolha escolha = Escolher(Titulo, Nome, Filtro, QFileDialog::AnyFile, QFileDialog::AcceptSave,
                                          QFileDialog::DontConfirmOverwrite);
        if (escolha.Arquivos.isEmpty()) return {};
        FiltroEscolhido = escolha.Filtro;
        return escolha.Arquivos.first();
    }
    QString EscolherPasta(const QString& Titulo, const QString& Pasta) override {
        if (!TemTela()) return {};
        return Primeiro(Escolher(Titulo, Pasta, QString(), QFileDialog::Directory, QFileDialog::AcceptOpen,
                                 QFileDialog::ShowDirsOnly));
    }
};

class TImpressaoPadrao : public IPrintDialogs {
public:
    bool EscolherImpressora(QPrinter& Impressora) override {
        if (!TemTela()) return false;
        QPrintDialog dialogo(&Impressora, QApplication::activeWindow());
        return dialogo.exec() == QDialog::Accepted;
    }
    QStringList Impressoras() override { return QPrinterInfo::availablePrinterNames(); }
    QString ImpressoraPadrao() override { return QPrinterInfo::defaultPrinterName(); }
};

// Web and mail addresses go to their program; anything else is a local file.
class TShellPadrao : public IShell {
public:
    bool Abrir(const QString& ArquivoOuEndereco) override {
        if (!TemTela() || ArquivoOuEndereco.trimmed().isEmpty()) return false;
        FecharDescritoresAoExecutar();
        const QUrl url(ArquivoOuEndereco.trimmed());
        const QString esquema = url.scheme().toLower();
        if (esquema == QLatin1String("http") || esquema == QLatin1String("https") || esquema == QLatin1String("mailto"))
            return QDesktopServices::openUrl(url);
        const QString caminho = esquema == QLatin1String("file") ? url.toLocalFile() : ArquivoOuEndereco;
        const QFileInfo arquivo(caminho);
        if (!arquivo.exists()) return false;
        return QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo.absoluteFilePath()));
    }
};

IModalRunner* Modal = nullptr;
IFileDialogs* Arquivos = nullptr;
IPrintDialogs* Impressao = nullptr;
IShell* Shell = nullptr;

template <class I>
I* Trocar(I*& Atual, I* Novo) {
    I* anterior = Atual;
    Atual = Novo;
    return anterior;
}

}  // namespace Servicos_impl

bool TModalRunnerPadrao::FecharModal(TForm& Form, TCloseAction& Acao) {
    QPointer<TForm> f(&Form);
    bool podeFechar = true;
    Acao = caHide;
    const bool ok = Guard([&] {
        Form.FormCloseQuery(podeFechar);
        if (podeFechar && f) Form.FormClose(Acao);
    });
    if (!f) return true;
    if (ok && podeFechar && Acao != caNone) return true;
    Form.FModalResult = mrNone;  // refused: the dialog stays open
    return false;
}

int TModalRunnerPadrao::Executar(TForm& Form) {
    QPointer<TForm> f(&Form);
    QEventLoop laco;
    Servicos_impl::TFiltroOcultar filtro(laco, TForm::FimDaEspera);
    const Qt::WindowModality modalidade = Form.windowModality();
    // As the VCL's ShowModal, every other window of the program waits.
    Form.setWindowModality(Qt::ApplicationModal);
    Form.FLacoModal = &laco;
    QObject::connect(&Form, &QObject::destroyed, &laco, [&laco] { laco.exit(TForm::FimDaEspera); });
    Form.show();
    Form.installEventFilter(&filtro);
    Form.activateWindow();

    int resultado = mrCancel;
    TCloseAction acao = caHide;
    for (;;) {
        if (!f) break;
        if (!f->isVisible()) {
            if (f->FModalResult == mrNone) f->FModalResult = mrCancel;
            resultado = f->FModalResult;
            break;
        }
        if (f->FModalResult != mrNone) {
            const int pedido = f->FModalResult;
            if (FecharModal(*f, acao)) {
                resultado = pedido;
                break;
            }
            continue;
        }
        if (laco.exec() != TForm::FimDaEspera) {  // the program is quitting
            if (f) f->FModalResult = mrCancel;
            break;
        }
    }
    if (!f) return resultado;
    f->removeEventFilter(&filtro);
    f->FLacoModal = nullptr;
    f->hide();
    f->setWindowModality(modalidade);
    if (acao == caFree) f->deleteLater();
    return resultado;
}

IModalRunner& TServicos::Modal() {
    static TModalRunnerPadrao padrao;
    return Servicos_impl::Modal ? *Servicos_impl::Modal : padrao;
}

IFileDialogs& TServicos::Arquivos() {
    static Servicos_impl::TArquivosPadrao padrao;
    return Servicos_impl::Arquivos ? *Servicos_impl::Arquivos : padrao;
}

IPrintDialogs& TServicos::Impressao() {
    static Servicos_impl::TImpressaoPadrao padrao;
    return Servicos_impl::Impressao ? *Servicos_impl::Impressao : padrao;
}

IShell& TServicos::Shell() {
    static Servicos_impl::TShellPadrao padrao;
    return Servicos_impl::Shell ? *Servicos_impl::Shell : padrao;
}

IModalRunner* TServicos::SetModal(IModalRunner* Servico) {
    return Servicos_impl::Trocar(Servicos_impl::Modal, Servico);
}

IFileDialogs* TServicos::SetArquivos(IFileDialogs* Servico) {
    return Servicos_impl::Trocar(Servicos_impl::Arquivos, Servico);
}

IPrintDialogs* TServicos::SetImpressao(IPrintDialogs* Servico) {
    return Servicos_impl::Trocar(Servicos_impl::Impressao, Servico);
}

IShell* TServicos::SetShell(IShell* Servico) { return Servicos_impl::Trocar(Servicos_impl::Shell, Servico); }

QString TFormatoArquivo::Filtro() const {
    QStringList padroes;
    for (const QString& e : Extensoes) padroes << QStringLiteral("*.") + e;
    return QStringLiteral("%1 (%2)").arg(Descricao, padroes.join(u' '));
}

QString SalvarArquivoFormato(const QString& Titulo, const QString& Nome, const QList<TFormatoArquivo>& Formatos,
                             int& Indice) {
    QStringList filtros;
    for (const TFormatoArquivo& f : Formatos) filtros << f.Filtro();
    QString escolhido;
    QString arquivo =
        TServicos::Arquivos().SalvarArquivoComFiltro(Titulo, Nome, filtros.join(QStringLiteral(";;")), escolhido);
    if (arquivo.isEmpty()) return {};
    const QString extensao = QFileInfo(arquivo).suffix();
    auto temExtensao = [&](int I) { return Formatos[I].Extensoes.contains(extensao, Qt::CaseInsensitive); };
    int indice = int(filtros.indexOf(escolhido));
    if (indice < 0)
        for (int i = 0; i < Formatos.size() && indice < 0; ++i)
            if (temExtensao(i)) indice = i;
    if (indice < 0) indice = Indice;
    if (indice >= 0 && indice < Formatos.size() && !Formatos[indice].Extensoes.isEmpty() && !temExtensao(indice))
        arquivo += u'.' + Formatos[indice].Extensoes.first();
    if (QFileInfo::exists(arquivo) &&
        MessageBox(QStringLiteral("O arquivo \"%1\" já existe. Deseja substituí-lo?").arg(arquivo),
                   QStringLiteral("Confirmação"), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return {};
    Indice = indice;
    return arquivo;
}

QAbstractProxyModel* NovoModeloDatasArquivos() { return new Servicos_impl::TModeloDatasArquivos; }
