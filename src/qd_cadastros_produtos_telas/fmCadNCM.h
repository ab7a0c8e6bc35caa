// Unit fmCadNCM: the registry of the NCM codes and the tax defaults each one
// gives its products: PIS/COFINS of outbound and inbound notes, IPI, MVA,
// CEST, the FCP rate of each state and the tax-reform classification.
#pragma once

#include <fmCad2Flds.h>

#include <DB.h>
#include <dmConsulta.h>

#include <QMap>
#include <QString>

class QGroupBox;
class QTabWidget;
class TDBEdit;
class TDBLookupComboBox;
class TDBText;
class TNCM;

class TfrmCadNCM : public TfrmCad2Flds {
    Q_OBJECT
public:
    explicit TfrmCadNCM(QWidget* Owner = nullptr);
    ~TfrmCadNCM() override;

    // Opens the registry on Codigo; a plain exception "Acesso negado" without
    // the query right on TABELA_NCM.
    static TfrmCadNCM* Exibir(const QString& Codigo);

    TNCM* NCM() const { return FNCM; }

    QTabWidget* pgcPaginas{};
    QWidget* tabEntrada{};
    QWidget* tabSaida{};
    QWidget* tabReforma{};
    TDBEdit* edtCSTPisEntrada{};
    TDBLookupComboBox* dlcbCSTPisEntrada{};
    TDBEdit* edtCSTCofinsEntrada{};
    TDBLookupComboBox* dlcbCSTCofinsEntrada{};
    TDBEdit* edtCSTPis{};
    TDBLookupComboBox* dlcbCSTPis{};
    TDBEdit* edtCSTCofins{};
    TDBLookupComboBox* dlcbCSTCofins{};
    TDBEdit* edtAliqPis{};
    TDBEdit* edtAliqCofins{};
    TDBEdit* edtCEST{};
    TDBEdit* edtMVAOriginal{};
    TDBEdit* edtAliqIPI{};
    TDBEdit* edtNatReceitaPis{};
    TDBEdit* edtNatReceitaCofins{};
    QMap<QString, TDBEdit*> edtFCP;  // by state
    TDBEdit* edtCSTIbsCbs{};
    TDBLookupComboBox* dlcbCSTIbsCbs{};
    TDBEdit* edtClassTrib{};
    TDBText* lblDescrClassTrib{};

protected:
    void FormCreate() override;

    void Incluir() override;
    void Gravar() override;
    void Pesquisar() override;
    void edtCodigoExit() override;
    void DSDadosStateChange() override;
    void DSDadosDataChange(TField* Field);
    void actImprimirExecute();

private:
    void CriarComponentes();
    QWidget* CriarEntrada();
    QWidget* CriarSaida();
    QWidget* CriarReforma();
    TDBEdit* NovoEdit(QWidget* Pai, const char* Nome, const char* Campo, int Largura, bool Percentual = true);
    TDBLookupComboBox* NovaLista(QWidget* Pai, const char* Nome, const char* Campo, TDataSource& Lista);
    // The nature box follows its situation box: open for 04 to 09, else
    // emptied and grey.
    void AtualizarNatureza(TDBEdit* CST, TDBEdit* Natureza);
    void ExigirConsulta() const;
    TNCM* FNCM = nullptr;  // owned by the form
    IConsultaPtr FCSTSaida, FCSTEntrada, FCSTIbsCbs;
    TDataSource DSCSTSaida, DSCSTEntrada, DSCSTIbsCbs;
};
