// Unit uPermissionCommands: the bulk changes of the rights editor (a row, a
// column or every flag at once) as commands that can be undone and redone.
// Each works on the rights rows of a dataset whose six flag columns hold 'T'
// or 'F', and only on the rows its filter leaves visible.
#pragma once

#include <DB.h>

#include <QString>
#include <QVariant>

#include <array>
#include <memory>
#include <vector>

class TChangePermissionsCommand {
public:
    explicit TChangePermissionsCommand(TDataSet& DataSet) : FDataSet(DataSet) {}
    virtual ~TChangePermissionsCommand() = default;
    TChangePermissionsCommand(const TChangePermissionsCommand&) = delete;
    TChangePermissionsCommand& operator=(const TChangePermissionsCommand&) = delete;

    virtual void Executar() = 0;
    virtual void Desfazer() = 0;
    virtual void Refazer() = 0;

    // The flag columns, in the order a row command saves them.
    static const std::array<const char*, 6>& CamposDireitos();

protected:
    TDataSet& FDataSet;
};

// Works on the row current when first executed; later runs go back to it.
class TSetRowCommand : public TChangePermissionsCommand {
public:
    using TChangePermissionsCommand::TChangePermissionsCommand;
    void Executar() override;
    void Desfazer() override;
    void Refazer() override;

protected:
    virtual bool Valor() const = 0;

private:
    TBookmark FBookmark;
    std::array<QVariant, 6> FFlags;
};

class TGrantRowCommand : public TSetRowCommand {
public:
    using TSetRowCommand::TSetRowCommand;

protected:
    bool Valor() const override { return true; }
};

class TRevokeRowCommand : public TSetRowCommand {
public:
    using TSetRowCommand::TSetRowCommand;

protected:
    bool Valor() const override { return false; }
};

// Undoing writes the opposite value on every row, not what the rows held.
class TSetColumnCommand : public TChangePermissionsCommand {
public:
    TSetColumnCommand(TDataSet& DataSet, const QString& Campo)
        : TChangePermissionsCommand(DataSet), FCampo(Campo) {}
    void Executar() override { SetColumn(Valor()); }
    void Desfazer() override { SetColumn(!Valor()); }
    // Sets the column again, as the first run did.
    void Refazer() override { SetColumn(Valor()); }
    QString Campo() const { return FCampo; }

protected:
    virtual bool Valor() const = 0;
    void SetColumn(bool Valor);

private:
    QString FCampo;
};

class TGrantPrivilegeToAllCommand : public TSetColumnCommand {
public:
    using TSetColumnCommand::TSetColumnCommand;

protected:
    bool Valor() const override { return true; }
};

class TRevokePrivilegeToAllCommand : public TSetColumnCommand {
public:
    using TSetColumnCommand::TSetColumnCommand;

protected:
    bool Valor() const override { return false; }
};

// One row command per row, so undoing gives every row back its own mix.
class TSetAllToAllCommand : public TChangePermissionsCommand {
public:
    using TChangePermissionsCommand::TChangePermissionsCommand;
    void Executar() override;
    void Desfazer() override;
    void Refazer() override;

protected:
    virtual std::unique_ptr<TSetRowCommand> NovoComandoLinha() = 0;

private:
    using TPilha = std::vector<std::unique_ptr<TSetRowCommand>>;
    bool FExecutado = false;
    TPilha FFeitos;
    TPilha FDesfeitos;
};

class TGrantAllToAllCommand : public TSetAllToAllCommand {
public:
    using TSetAllToAllCommand::TSetAllToAllCommand;

protected:
    std::unique_ptr<TSetRowCommand> NovoComandoLinha() override {
        return std::make_unique<TGrantRowCommand>(FDataSet);
    }
};

class TRevokeAllToAllCommand : public TSetAllToAllCommand {
public:
    using TSetAllToAllCommand::TSetAllToAllCommand;

protected:
    std::unique_ptr<TSetRowCommand> NovoComandoLinha() override {
        return std::make_unique<TRevokeRowCommand>(FDataSet);
    }
};
