// Unit fmCadClasses: the registries of the product groups, with their
// commissions, discount limits and picture, and of the subgroups.
#pragma once

#include "fmCadCodigoManual.h"

class QLabel;
class QMenu;
class TDBEdit;
class TProdClasses;
class TProdSubClasses;

class TfrmCadClasses : public TfrmCadCodigoManual {
    Q_OBJECT
public:
    explicit TfrmCadClasses(QWidget* Owner = nullptr);
    ~TfrmCadClasses() override;

    // The registry, showing Codigo when it exists; the query right on
    // "CLASSES" first.
    static void Exibir(const QVariant& Codigo = QVariant());

    TDBEdit* edtComissaoVend{};
    TDBEdit* edtDescontoMax{};
    TDBEdit* edtDescontoMaxAP{};
    TDBEdit* edtComissaoCorretor{};
    TDBEdit* edtComissaoGerente{};
    QLabel* imgFoto{};
    QMenu* mnuFoto{};

    TProdClasses* Classes() const { return FClasses; }
    // The picture can change only after a group was loaded from the code box.
    bool FotoLiberada() const { return FFotoLiberada; }

    // The picture menu's items.
    void CopiarFoto();
    void ColarFoto();
    void ApagarFoto();
    void EscolherFoto();

protected:
    void FormCreate() override;
    QString CampoChave() const override { return QStringLiteral("ACODCLASSE"); }
    [[noreturn]] void RecusarCodigo() const override;
    [[noreturn]] void RecusarDescricao() const override;
    void edtCodigoExit() override;
    void Incluir() override;
    void Cancelar() override;
    void LimparCodigo() override;

private:
    void CriarComponentes();
    void MostrarFoto();
    void GravarFoto(const QByteArray& Dados);
    void TravarFoto(bool Travada);
    TProdClasses* FClasses = nullptr;  // owned by the form
    bool FFotoLiberada = false;
};

class TfrmCadSubClasses : public TfrmCadCodigoManual {
    Q_OBJECT
public:
    explicit TfrmCadSubClasses(QWidget* Owner = nullptr);
    ~TfrmCadSubClasses() override;

    // As the group registry, right "SUBCLASSES".
    static void Exibir(const QVariant& Codigo = QVariant());

    TProdSubClasses* SubClasses() const { return FSubClasses; }

protected:
    void FormCreate() override;
    QString CampoChave() const override { return QStringLiteral("ACODSUBCLASSE"); }
    [[noreturn]] void RecusarCodigo() const override;
    [[noreturn]] void RecusarDescricao() const override;

private:
    TProdSubClasses* FSubClasses = nullptr;  // owned by the form
};
