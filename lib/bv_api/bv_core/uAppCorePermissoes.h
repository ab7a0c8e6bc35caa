// Rights model of unit uAppCore: one permission (a program code with six
// right bits) and the list that answers the rights tests.
#pragma once

#include <QList>
#include <QMutex>
#include <QString>

#include <memory>

class IPermissao;
using IPermissaoPtr = std::shared_ptr<IPermissao>;

class IPermissao {
public:
    virtual ~IPermissao() = default;
    virtual QString GetChave() const = 0;
    virtual QString GetDescricao() const = 0;
    virtual int GetDireitos() const = 0;
    virtual void SetDireitos(int Value) = 0;
    // A new, independent TPermissao with the same key, mask and description.
    virtual IPermissaoPtr Clone() const = 0;
    virtual bool PodeAcessar() const = 0;
    virtual bool PodeAlterar() const = 0;
    virtual bool PodeConsultar() const = 0;
    virtual bool PodeExcluir() const = 0;
    virtual bool PodeIncluir() const = 0;
    virtual bool PodeImprimir() const = 0;
};

// The mask's bits are those of the stored rights table's flag columns:
// lincluir 1, lgravar 2, lexcluir 4, lconsultar 8, limprimir 16, lacessar 32.
class TPermissao : public IPermissao {
public:
    TPermissao(const QString& Chave, int Direitos, const QString& Descricao);

    static constexpr int BitIncluir() { return 1; }
    static constexpr int BitAlterar() { return 2; }
    static constexpr int BitExcluir() { return 4; }
    static constexpr int BitConsultar() { return 8; }
    static constexpr int BitImprimir() { return 16; }
    static constexpr int BitAcessar() { return 32; }

    QString GetChave() const override { return FChave; }
    QString GetDescricao() const override { return FDescricao; }
    int GetDireitos() const override { return FDireitos; }
    void SetDireitos(int Value) override { FDireitos = Value; }
    IPermissaoPtr Clone() const override;
    bool PodeAcessar() const override { return Tem(BitAcessar()); }
    bool PodeAlterar() const override { return Tem(BitAlterar()); }
    bool PodeConsultar() const override { return Tem(BitConsultar()); }
    bool PodeExcluir() const override { return Tem(BitExcluir()); }
    bool PodeIncluir() const override { return Tem(BitIncluir()); }
    bool PodeImprimir() const override { return Tem(BitImprimir()); }

private:
    bool Tem(int Bit) const { return (FDireitos & Bit) != 0; }

    QString FChave;
    QString FDescricao;
    int FDireitos;
};

// Insertion order; a key may be added twice and look-ups find the first.
// Keys compare exactly: case and blanks count ("PAUSAR_OP " has one).
// Every call takes the list's lock, so a list may be read from any thread.
class TPermissoes {
public:
    TPermissoes() = default;
    TPermissoes(const TPermissoes&) = delete;
    TPermissoes& operator=(const TPermissoes&) = delete;

    int Add(IPermissaoPtr Permissao);         // the new item's index
    IPermissaoPtr GetItem(int Indice) const;  // EListError "List index out of bounds (%d)"
    int Count() const;
    void Clear();
    // The first item with exactly that key, or null.
    IPermissaoPtr Localizar(const QString& Chave) const;
    // False when no item has the key; otherwise that item's own test.
    bool PodeAcessar(const QString& Chave) const;
    bool PodeAlterar(const QString& Chave) const;
    bool PodeConsultar(const QString& Chave) const;
    bool PodeExcluir(const QString& Chave) const;
    bool PodeImprimir(const QString& Chave) const;
    bool PodeIncluir(const QString& Chave) const;

private:
    bool Testar(const QString& Chave, bool (IPermissao::*Teste)() const) const;

    QList<IPermissaoPtr> FItens;
    mutable QMutex FLock;
};
