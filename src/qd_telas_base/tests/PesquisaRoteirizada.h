// A search dialog driven as the user drives it, for the tests of the dialogs
// and of the screens that open one: a temporary current folder (the dialogs
// keep their grid's layout there) and the modal script that searches and
// confirms a row.
#pragma once

#include <QdFotos.h>
#include <CustomEdit.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <fmDlgPesquisa.h>
#include <ztButton.h>

#include <QComboBox>
#include <QDir>
#include <QList>
#include <QString>
#include <QVariant>

namespace PesquisaRoteirizada {

class TPastaCorrente {
public:
    TPastaCorrente() : FAnterior(QDir::currentPath()) { QDir::setCurrent(FPasta.Caminho()); }
    ~TPastaCorrente() { QDir::setCurrent(FAnterior); }

private:
    QdTeste::TPastaTemporaria FPasta;
    QString FAnterior;
};

// Queues on Modal: field Campo, text Texto, Pesquisar, each row's Chave (an
// integer column) into Listados when given, then Ok on the row whose Chave is
// Escolhido. Foto names the dialog's picture when QD_FOTOS names a folder.
inline void Escolher(QdTeste::TModalRoteirizado& Modal, int Campo, const QString& Texto, const QString& Chave,
                     const QVariant& Escolhido, QList<int>* Listados = nullptr, const QString& Foto = QString()) {
    Modal.Esperar([=](TForm& Form) {
        auto& f = dynamic_cast<TfrmDlgPesquisa&>(Form);
        f.cboCampo->setCurrentIndex(Campo);
        f.edtWhat->SetText(Texto);
        f.btnPesquisar->Click();
        if (f.Query1.Active()) {
            if (Listados)
                for (f.Query1.First(); !f.Query1.Eof(); f.Query1.Next())
                    *Listados << f.Query1.FieldByName(Chave).AsInteger();
            f.Query1.Locate(Chave, Escolhido);
        }
        if (!Foto.isEmpty()) FotografarWidget(f, Foto);
        f.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return int(f.ModalResult());
    });
}

}  // namespace PesquisaRoteirizada
