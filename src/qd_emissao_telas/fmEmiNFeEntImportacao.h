// Unit fmEmiNFeEntImportacao: the inbound NF-e of goods bought abroad. The
// other-inbound NF-e screen narrowed to purchases from a foreign supplier
// ("EXTERIOR", 9999999, "EX", no document numbers), with each item's import
// declarations and additions, the customs taxes grossed up into the ICMS
// base, and two loaders of a new note's items: the items file ("Carregar
// CSV") and an NF-e XML ("Importar XML").
#pragma once

#include "fmEmiNFeEntOutras.h"

class TDBGrid;

class TfrmEmiNFeEntImportacao : public TfrmEmiNFeEntOutras {
    Q_OBJECT
public:
    explicit TfrmEmiNFeEntImportacao(QWidget* Owner = nullptr);

    // "Carregar CSV": the file chosen in a dialog, then CarregarArquivoItens.
    void actCarregarCSVExecute();
    // The items file into the new note: checked whole first; on failures
    // nothing is loaded and their list is shown as a report. True when loaded.
    bool CarregarArquivoItens(const QString& Arquivo, bool MostrarFalhas = true);
    // "Importar XML": the file chosen in a dialog, then ImportarXML.
    void actImportarXMLExecute();
    // The items of an NF-e XML appended to the note on the screen.
    void ImportarXML(const QByteArray& Xml);

    TAction* actImportarXML{};
    QToolButton* tbLayout{};
    TDBGrid* dbgDeclaracaoImportacao{};
    TDBGrid* dbgAdicoes{};
    // The note's II on the items page.
    TDBEdit* edtValorII{};

protected:
    void AfterConstruction() override;
    std::unique_ptr<TMotorFiscalNota> CriarMotor() override;
    QString ObterSQLTiposNota() override;
    void ValidarParticipante() override;
    void ValidarEndereco() override;
    void ValidarPISCOFINSEntrada(TDataSet&) override {}

private:
    void CriarGradesDI();
    // The DI grid's pick lists: the states of the regions, the transport
    // ways and the import forms.
    void CarregarListasDI();
    IConsultaPtr qryUFsDI;
    // Before a load of the items file: a header that can take items.
    void ValidarCargaArquivo();
    bool FCancelado = false;
};
