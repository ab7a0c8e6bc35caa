// The structured answers of a fiscal printer (unit uAppCore): the data of the
// last Z reduction with its partial totalisers, the payment means programmed
// in the printer, and the payment means to program. Plain value holders: a
// driver fills them for one answer and hands them to the caller.
#pragma once

#include <Currency.h>
#include <System.h>

#include <QString>

#include <memory>
#include <vector>

class ITotalizador;
class ITotalizadores;
class IMeioPgto;
class IMeiosPgto;
class IDadosUltimaRZ;
using ITotalizadorPtr = std::shared_ptr<ITotalizador>;
using ITotalizadoresPtr = std::shared_ptr<ITotalizadores>;
using IMeioPgtoPtr = std::shared_ptr<IMeioPgto>;
using IMeiosPgtoPtr = std::shared_ptr<IMeiosPgto>;
using IDadosUltimaRZPtr = std::shared_ptr<IDadosUltimaRZ>;

// One payment means to program in the printer.
struct TFormasPgtoEcf {
    QString Descricao;
    bool PermiteVinculado = false;
};
using TFormasPgtoEcfArray = std::vector<TFormasPgtoEcf>;
// Tax rates in percent.
using TDoubleArray = std::vector<double>;

class ITotalizador {
public:
    virtual ~ITotalizador() = default;
    virtual double GetAliquota() const = 0;
    virtual void GetCodigo(QString& Texto) const = 0;
    virtual Currency GetValor() const = 0;
    virtual void SetAliquota(double Valor) = 0;
    virtual void SetCodigo(const QString& Valor) = 0;
    virtual void SetValor(Currency Valor) = 0;
    // A tax totaliser ("T", "S" or "," first) is named by its position, its
    // kind and its rate: "T01" at 18 % is "01T1800"; any other is its code.
    virtual void GetNome(QString& Texto) const = 0;
};

class IMeioPgto {
public:
    virtual ~IMeioPgto() = default;
    virtual void GetDescricao(QString& Texto) const = 0;
    virtual Currency GetValorAcumulado() const = 0;
    virtual Currency GetValorUltimoCupom() const = 0;
    virtual bool GetPermiteVinculado() const = 0;
    virtual void SetDescricao(const QString& Valor) = 0;
    virtual void SetValorAcumulado(Currency Valor) = 0;
    virtual void SetValorUltimoCupom(Currency Valor) = 0;
    virtual void SetPermiteVinculado(bool Valor) = 0;
};

// The list operations of ITotalizadores and IMeiosPgto. An index outside the
// list raises EListError; SetCount grows the list with empty entries.
template <class TItem>
class IListaEcf {
public:
    using TItemPtr = std::shared_ptr<TItem>;
    virtual ~IListaEcf() = default;
    virtual int GetCount() const = 0;
    virtual void SetCount(int Valor) = 0;
    virtual TItemPtr GetItem(int Index) const = 0;
    virtual void SetItem(int Index, TItemPtr Item) = 0;
    virtual TItemPtr First() const = 0;
    virtual int IndexOf(const TItemPtr& Item) const = 0;
    virtual int Add(TItemPtr Item) = 0;
    // The first item whose Codigo (totalisers) or Descricao (payment means)
    // equals Texto, case included; none when no item does.
    virtual TItemPtr Find(const QString& Texto) const = 0;
    virtual void Insert(int Index, TItemPtr Item) = 0;
    virtual TItemPtr Last() const = 0;
    // The item's former position; -1 when it was not listed.
    virtual int Remove(const TItemPtr& Item) = 0;
};

class ITotalizadores : public IListaEcf<ITotalizador> {};
class IMeiosPgto : public IListaEcf<IMeioPgto> {};

// The fields of the last Z reduction: type and name, in the record's order.
#define QD_ECF_CAMPOS_ULTIMA_RZ(X)      \
    X(int, CDC)                         \
    X(int, ContadorAuxiliar1)           \
    X(int, ContadorAuxiliar2)           \
    X(int, CCF)                         \
    X(int, CFC)                         \
    X(int, CER)                         \
    X(int, CFD)                         \
    X(int, GNF)                         \
    X(int, GRG)                         \
    X(int, ContadorAuxiliar3)           \
    X(int, COO)                         \
    X(int, COOInicial)                  \
    X(int, COOFinal)                    \
    X(int, CRZ)                         \
    X(int, CRO)                         \
    X(TDateTime, DataMovimento)         \
    X(bool, IndicadorModoReducao)       \
    X(Currency, AcrescimoICMS)          \
    X(Currency, AcrescimoISS)           \
    X(Currency, AcrescimoNF)            \
    X(Currency, CancelamentoICMS)       \
    X(Currency, CancelamentoISS)        \
    X(Currency, CancelamentoNF)         \
    X(Currency, DescontoICMS)           \
    X(Currency, DescontoISS)            \
    X(Currency, DescontoNF)             \
    X(Currency, GrandeTotal)            \
    X(Currency, IsentasICMS)            \
    X(Currency, IsentasISS)             \
    X(ITotalizadoresPtr, Totalizadores) \
    X(Currency, NaoIncidenciaICMS)      \
    X(Currency, NaoIncidenciaISS)       \
    X(Currency, Sangrias)               \
    X(Currency, SubstituicaoICMS)       \
    X(Currency, SubstituicaoISS)        \
    X(Currency, Suprimentos)            \
    X(double, VendaBrutaDiaria)

class IDadosUltimaRZ {
public:
    virtual ~IDadosUltimaRZ() = default;
#define QD_ECF_ACESSORES(Tipo, Nome)    \
    virtual Tipo Get##Nome() const = 0; \
    virtual void Set##Nome(Tipo Valor) = 0;
    QD_ECF_CAMPOS_ULTIMA_RZ(QD_ECF_ACESSORES)
#undef QD_ECF_ACESSORES
    // The counters, the day's date, the amounts, a dashed line and one line
    // per totaliser, each line ending in CR LF; the auxiliary counters and
    // the reduction mode are not shown.
    virtual void AsString(QString& Texto) const = 0;
};

class TTotalizador : public ITotalizador {
public:
    double GetAliquota() const override { return FAliquota; }
    void GetCodigo(QString& Texto) const override { Texto = FCodigo; }
    Currency GetValor() const override { return FValor; }
    void SetAliquota(double Valor) override { FAliquota = Valor; }
    void SetCodigo(const QString& Valor) override { FCodigo = Valor; }
    void SetValor(Currency Valor) override { FValor = Valor; }
    void GetNome(QString& Texto) const override;

private:
    double FAliquota = 0;
    QString FCodigo;
    Currency FValor;
};

class TMeioPgto : public IMeioPgto {
public:
    void GetDescricao(QString& Texto) const override { Texto = FDescricao; }
    Currency GetValorAcumulado() const override { return FValorAcumulado; }
    Currency GetValorUltimoCupom() const override { return FValorUltimoCupom; }
    bool GetPermiteVinculado() const override { return FPermiteVinculado; }
    void SetDescricao(const QString& Valor) override { FDescricao = Valor; }
    void SetValorAcumulado(Currency Valor) override { FValorAcumulado = Valor; }
    void SetValorUltimoCupom(Currency Valor) override { FValorUltimoCupom = Valor; }
    void SetPermiteVinculado(bool Valor) override { FPermiteVinculado = Valor; }

private:
    QString FDescricao;
    Currency FValorAcumulado;
    Currency FValorUltimoCupom;
    bool FPermiteVinculado = false;
};

// The list of ITotalizadores or IMeiosPgto; Find compares the text that
// Chave reads of an item.
template <class TInterface, void (*Chave)(const typename TInterface::TItemPtr&, QString&)>
class TListaEcf : public TInterface {
public:
    using TItemPtr = typename TInterface::TItemPtr;
    int GetCount() const override { return int(FItens.size()); }
    void SetCount(int Valor) override;
    TItemPtr GetItem(int Index) const override { return FItens[Verificado(Index)]; }
    void SetItem(int Index, TItemPtr Item) override { FItens[Verificado(Index)] = std::move(Item); }
    TItemPtr First() const override { return GetItem(0); }
    int IndexOf(const TItemPtr& Item) const override;
    int Add(TItemPtr Item) override;
    TItemPtr Find(const QString& Texto) const override;
    void Insert(int Index, TItemPtr Item) override;
    TItemPtr Last() const override { return GetItem(GetCount() - 1); }
    int Remove(const TItemPtr& Item) override;

private:
    std::size_t Verificado(int Index) const;
    std::vector<TItemPtr> FItens;
};

namespace uECFRegistros_impl {
void CodigoDoTotalizador(const ITotalizadorPtr& Item, QString& Texto);
void DescricaoDoMeio(const IMeioPgtoPtr& Item, QString& Texto);
// EListError "List index out of bounds (%d)", as the lists of the toolkit.
[[noreturn]] void IndiceForaDaLista(int Index);
}  // namespace uECFRegistros_impl

using TTotalizadores = TListaEcf<ITotalizadores, &uECFRegistros_impl::CodigoDoTotalizador>;
using TMeiosPgto = TListaEcf<IMeiosPgto, &uECFRegistros_impl::DescricaoDoMeio>;

class TDadosUltimaRZ : public IDadosUltimaRZ {
public:
    // Starts with an empty list of totalisers, never with none.
    TDadosUltimaRZ();
#define QD_ECF_ACESSORES(Tipo, Nome)                    \
    Tipo Get##Nome() const override { return F##Nome; } \
    void Set##Nome(Tipo Valor) override { F##Nome = std::move(Valor); }
    QD_ECF_CAMPOS_ULTIMA_RZ(QD_ECF_ACESSORES)
#undef QD_ECF_ACESSORES
    void AsString(QString& Texto) const override;

private:
#define QD_ECF_CAMPO(Tipo, Nome) Tipo F##Nome{};
    QD_ECF_CAMPOS_ULTIMA_RZ(QD_ECF_CAMPO)
#undef QD_ECF_CAMPO
};

// ---- TListaEcf ---------------------------------------------------------------

template <class TInterface, void (*Chave)(const typename TInterface::TItemPtr&, QString&)>
std::size_t TListaEcf<TInterface, Chave>::Verificado(int Index) const {
    if (Index < 0 || Index >= GetCount()) uECFRegistros_impl::IndiceForaDaLista(Index);
    return std::size_t(Index);
}

template <class TInterface, void (*Chave)(const typename TInterface::TItemPtr&, QString&)>
void TListaEcf<TInterface, Chave>::SetCount(int Valor) {
    if (Valor < 0) uECFRegistros_impl::IndiceForaDaLista(Valor);
    FItens.resize(std::size_t(Valor));
}

template <class TInterface, void (*Chave)(const typename TInterface::TItemPtr&, QString&)>
int TListaEcf<TInterface, Chave>::IndexOf(const TItemPtr& Item) const {
    for (std::size_t i = 0; i < FItens.size(); ++i)
        if (FItens[i] == Item) return int(i);
    return -1;
}

template <class TInterface, void (*Chave)(const typename TInterface::TItemPtr&, QString&)>
int TListaEcf<TInterface, Chave>::Add(TItemPtr Item) {
    FItens.push_back(std::move(Item));
    return GetCount() - 1;
}

template <class TInterface, void (*Chave)(const typename TInterface::TItemPtr&, QString&)>
typename TListaEcf<TInterface, Chave>::TItemPtr TListaEcf<TInterface, Chave>::Find(const QString& Texto) const {
    QString chave;
    for (const TItemPtr& item : FItens) {
        if (!item) continue;
        Chave(item, chave);
        if (chave == Texto) return item;
    }
    return {};
}

template <class TInterface, void (*Chave)(const typename TInterface::TItemPtr&, QString&)>
void TListaEcf<TInterface, Chave>::Insert(int Index, TItemPtr Item) {
    if (Index < 0 || Index > GetCount()) uECFRegistros_impl::IndiceForaDaLista(Index);
    FItens.insert(FItens.begin() + Index, std::move(Item));
}

template <class TInterface, void (*Chave)(const typename TInterface::TItemPtr&, QString&)>
int TListaEcf<TInterface, Chave>::Remove(const TItemPtr& Item) {
    const int posicao = IndexOf(Item);
    if (posicao >= 0) FItens.erase(FItens.begin() + posicao);
    return posicao;
}
