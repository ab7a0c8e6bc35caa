// Unit fmCustomCadMetas: the screen both budget families share: a year and
// a key (a cost centre's code or a category's) load or start a budget, the
// twelve months are typed in four quarter boxes with their totals and the
// year's. The families say how their key is looked up, searched and printed.
// A goal kept in two families of months (a mechanic's products and services)
// shows both side by side in each quarter box, with their own totals.
// The budget screens check no rights of their own.
#pragma once

#include <fmCadDataSet.h>

#include <uAppCore.h>

#include <QList>

class QLabel;
class TCustomMetas;
class TDBEdit;
class TztEdit;

class TfrmCustomCadMetas : public TfrmCadDataSet {
    Q_OBJECT
public:
    ~TfrmCustomCadMetas() override;

    QLabel* lblAno{};
    TztEdit* edtAno{};
    QLabel* lblCodigo{};
    TztEdit* edtCodigo{};
    TSpeedButton* spdFind{};
    TztEdit* edtDescricao{};
    TDBEdit* edtMes[12]{};
    TDBEdit* edtTrimestre[4]{};
    QLabel* lblTotalAno{};
    TDBEdit* edtTotalAno{};
    // The second family's edits; null with one family.
    TDBEdit* edtMes2[12]{};
    TDBEdit* edtTrimestre2[4]{};
    QLabel* lblTotalAno2{};
    TDBEdit* edtTotalAno2{};

    TCustomMetas* Metas() const { return FMetas; }
    void FormKeyDown(Word& Key, TShiftState Shift) override;

    void edtAnoExit();
    void edtCodigoExit();
    void spdFindClick();

protected:
    // The texts of a family: the key's caption and the messages of a key
    // that is not registered, of a second budget of the year and of a key
    // the user leaves that does not exist.
    struct TTextos {
        const char* Caption;
        const char* RotuloCodigo;
        const char* NaoCadastrado;
        const char* JaCriada;
        const char* Invalido;
    };
    // A family of months: its column suffix ("" or "PRODUTOS") and its title.
    struct TFamilia {
        QString Nome;
        QString Titulo;
    };
    // Years below AnoMinimo or above 2100 are refused.
    TfrmCustomCadMetas(QWidget* Owner, const TTextos& Textos, const QList<TFamilia>& Familias = {TFamilia()},
                       int AnoMinimo = 1900);

    virtual TCustomMetas* CriarMetas(TDBContext Ctx) = 0;
    // True with the key's description when the key exists.
    virtual bool BuscarChave(int Codigo, QString& Descricao) = 0;
    virtual bool ExisteMeta(int Ano, int Codigo) = 0;
    virtual bool CarregarMeta(int Ano, int Codigo) = 0;
    virtual void DefinirChave(int Codigo) = 0;
    virtual bool PesquisarChave(IBundlePtr& Dados) = 0;
    virtual void Imprimir() = 0;

    void FormCreate() override;
    void Incluir() override;
    void Gravar() override;
    void Excluir() override;
    void Cancelar() override;

private:
    void CriarComponentes();
    void Limpar();
    bool AnoValido(int Ano) const { return Ano >= FAnoMinimo && Ano <= 2100; }
    TTextos FTextos;
    QList<TFamilia> FFamilias;
    int FAnoMinimo;
    TCustomMetas* FMetas = nullptr;  // owned by the form
};
