// What the user does on a settings screen, as the screens' signals see it,
// what the station file then holds, and the services the screens ask
// (printers, file chooser, desktop) answering as a test scripts them.
#pragma once

#include <QdFotos.h>
#include <Classes.h>
#include <IniFiles.h>
#include <Servicos.h>

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace AcoesUsuario {

// The user picks item Indice of the list.
inline void Escolher(QComboBox* Lista, int Indice) {
    Lista->setCurrentIndex(Indice);
    emit Lista->activated(Indice);
}

inline void Escolher(QComboBox* Lista, const QString& Item) { Escolher(Lista, Lista->findText(Item)); }

// The user replaces the edit's text by typing.
inline void Digitar(QLineEdit* Edicao, const QString& Texto) {
    Edicao->setText(Texto);
    emit Edicao->textEdited(Texto);
}

// A section of the station file as "key=value" lines joined by ";", in file order.
inline QString Secao(const QString& Arquivo, const QString& Nome) {
    TStringList linhas;
    TIniFile(Arquivo).ReadSectionValues(Nome, linhas);
    QStringList r;
    for (int i = 0; i < linhas.Count(); ++i) r << linhas[i];
    return r.join(u';');
}

// A picture of the screen for a person to look at, when QD_FOTOS names a folder.
inline void Foto(QWidget* Tela, const QString& Nome) {
    FotografarWidget(*Tela, Nome);
}

// The station's printers, as the print service lists them.
class TImpressorasFixas : public IPrintDialogs {
public:
    explicit TImpressorasFixas(QStringList Nomes) : FNomes(std::move(Nomes)) {
        FAnterior = TServicos::SetImpressao(this);
    }
    ~TImpressorasFixas() override { TServicos::SetImpressao(FAnterior); }
    bool EscolherImpressora(QPrinter&) override { return false; }
    QStringList Impressoras() override { return FNomes; }
    QString ImpressoraPadrao() override { return FNomes.value(0); }

private:
    QStringList FNomes;
    IPrintDialogs* FAnterior = nullptr;
};

// The file chooser answers Escolhido (empty: the user gives up) and keeps the filters asked.
class TArquivosRoteirizados : public IFileDialogs {
public:
    TArquivosRoteirizados() { FAnterior = TServicos::SetArquivos(this); }
    ~TArquivosRoteirizados() override { TServicos::SetArquivos(FAnterior); }
    QString AbrirArquivo(const QString&, const QString&, const QString& Filtro) override {
        Filtros << Filtro;
        return Escolhido;
    }
    QString SalvarArquivo(const QString&, const QString&, const QString&) override { return {}; }
    QString EscolherPasta(const QString&, const QString&) override { return {}; }
    QString Escolhido;
    QStringList Filtros;

private:
    IFileDialogs* FAnterior = nullptr;
};

// Records what the desktop was asked to open.
class TShellRegistrado : public IShell {
public:
    TShellRegistrado() { FAnterior = TServicos::SetShell(this); }
    ~TShellRegistrado() override { TServicos::SetShell(FAnterior); }
    bool Abrir(const QString& Arquivo) override {
        Abertos << Arquivo;
        return true;
    }
    QStringList Abertos;

private:
    IShell* FAnterior = nullptr;
};

}  // namespace AcoesUsuario
