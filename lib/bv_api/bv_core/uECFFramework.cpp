/*
 * Keeps one registry of driver classes per process and wraps the dynamic loader for the drivers.
 * GetEcfFramework builds the registry on first use, and its destructor unloads the listed modules.
 * Handles from CarregarBibliotecaEcf do not enter that list, so the caller has to release them
 * with LiberarBibliotecaEcf.
 */
#include "uECFFramework.h"

#include <SysUtils.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <memory>

#include <dlfcn.h>

namespace uECFFramework_impl {
// Not a global with a constructor: made on first use, freed at exit.
std::unique_ptr<TEcfFramework>& Registro() {
    static std::unique_ptr<TEcfFramework> registro;
    return registro;
}
}  // namespace uECFFramework_impl

TEcfFramework::~TEcfFramework() { DescarregarPacotes(); }

void TEcfFramework::RegistrarECF(const TClasseEcf* Classe) { FClasses.append(Classe); }

void TEcfFramework::DescarregarPacotes() {
    for (void* pacote : std::as_const(FPacotes)) LiberarBibliotecaEcf(pacote);
    FPacotes.clear();
}

TEcfFramework& GetEcfFramework() {
    auto& registro = uECFFramework_impl::Registro();
    if (!registro) registro = std::make_unique<TEcfFramework>();
    return *registro;
}

void* CarregarBibliotecaEcf(const QString& Arquivo, const QString& Nome) {
    // RTLD_NOW makes an unresolved function fail here instead of at a later call.
    void* biblioteca = dlopen(QFile::encodeName(Arquivo).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!biblioteca) throw Exception(Format(QString::fromUtf8("Impossível carregar DLL: %s"), {Nome}));
    return biblioteca;
}

void* FuncaoBibliotecaEcf(void* Biblioteca, const char* Nome) { return Biblioteca ? dlsym(Biblioteca, Nome) : nullptr; }

void LiberarBibliotecaEcf(void* Biblioteca) {
    if (Biblioteca) dlclose(Biblioteca);
}

QString CaminhoDadosEcf(const QString& Nome) {
    const QString pasta =
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/ecf");
    QDir().mkpath(pasta);
    // Only the file name: a caller's text never leaves the folder.
    QString arquivo = Nome;
    // Outside Windows, QFileInfo splits at '/' alone: "C:\retorno.txt" first becomes
    // "C:/retorno.txt", which then yields "retorno.txt".
    arquivo.replace(u'\\', u'/');
    return pasta + u'/' + QFileInfo(arquivo).fileName();
}
