#include "uAppCorePermissoes.h"

#include <SysUtils.h>
#include <System.h>

#include <QMutexLocker>

TPermissao::TPermissao(const QString& Chave, int Direitos, const QString& Descricao)
    : FChave(Chave), FDescricao(Descricao), FDireitos(Direitos) {}

IPermissaoPtr TPermissao::Clone() const { return std::make_shared<TPermissao>(FChave, FDireitos, FDescricao); }

int TPermissoes::Add(IPermissaoPtr Permissao) {
    // A null item would only fail later, inside a rights test far from here.
    Assert(Permissao != nullptr, QStringLiteral("TPermissoes.Add: nil permission"));
    QMutexLocker trava(&FLock);
    FItens.append(std::move(Permissao));
    return FItens.size() - 1;
}

IPermissaoPtr TPermissoes::GetItem(int Indice) const {
    QMutexLocker trava(&FLock);
    if (Indice < 0 || Indice >= FItens.size())
        throw EListError(Format(QStringLiteral("List index out of bounds (%d)"), {Indice}));
    return FItens.at(Indice);
}

int TPermissoes::Count() const {
    QMutexLocker trava(&FLock);
    return FItens.size();
}

void TPermissoes::Clear() {
    QMutexLocker trava(&FLock);
    FItens.clear();
}

IPermissaoPtr TPermissoes::Localizar(const QString& Chave) const {
    QMutexLocker trava(&FLock);
    for (const IPermissaoPtr& item : FItens)
        if (item->GetChave() == Chave) return item;
    return nullptr;
}

bool TPermissoes::Testar(const QString& Chave, bool (IPermissao::*Teste)() const) const {
    const IPermissaoPtr p = Localizar(Chave);
    return p && ((*p).*Teste)();
}

bool TPermissoes::PodeAcessar(const QString& Chave) const { return Testar(Chave, &IPermissao::PodeAcessar); }
bool TPermissoes::PodeAlterar(const QString& Chave) const { return Testar(Chave, &IPermissao::PodeAlterar); }
bool TPermissoes::PodeConsultar(const QString& Chave) const { return Testar(Chave, &IPermissao::PodeConsultar); }
bool TPermissoes::PodeExcluir(const QString& Chave) const { return Testar(Chave, &IPermissao::PodeExcluir); }
bool TPermissoes::PodeImprimir(const QString& Chave) const { return Testar(Chave, &IPermissao::PodeImprimir); }
bool TPermissoes::PodeIncluir(const QString& Chave) const { return Testar(Chave, &IPermissao::PodeIncluir); }
