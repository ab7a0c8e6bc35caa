// Unit fmCustomCadMetas: the screen both budget families share: a year and
// a key (a cost centre's code or a category's) load or start a budget, the
// twelve months are typed in four quarter boxes with their totals and the
// year's. The families say how their key is looked up, searched and printed.
// These screens check no rights of their own.
#pragma once

#include <fmCadDataSet.h>

#include <uAppCore.h>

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
    TfrmCustomCadMetas(QWidget* Owner, const TTextos& Textos);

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
    static bool AnoValido(int Ano) { return Ano >= 1900 && Ano <= 2100; }
    TTextos FTextos;
    TCustomMetas* FMetas = nullptr;  // owned by the form
};
