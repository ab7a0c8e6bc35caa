#include "uPermissionCommands.h"

#include <dmUsuarios.h>

namespace {

QString Flag(bool Valor) { return Valor ? QStringLiteral("T") : QStringLiteral("F"); }

// Runs Percurso with the grid frozen and puts the cursor back where it was,
// also when Percurso fails.
template <class Fn>
void PreservandoPosicao(TDataSet& DataSet, Fn&& Percurso) {
    const TBookmark marca = DataSet.GetBookmark();
    DataSet.DisableControls();
    const auto restaurar = [&] {
        if (marca && DataSet.BookmarkValid(marca)) DataSet.GotoBookmark(marca);
    };
    try {
        Percurso();
    } catch (...) {
        // The first error is the one to report.
        try {
            restaurar();
        } catch (...) {
        }
        DataSet.EnableControls();
        throw;
    }
    try {
        restaurar();
    } catch (...) {
        DataSet.EnableControls();
        throw;
    }
    DataSet.EnableControls();
}

}  // namespace

const std::array<const char*, 6>& TChangePermissionsCommand::CamposDireitos() {
    return TCustomUsuarios::CamposDireitos();
}

void TSetRowCommand::Executar() {
    if (!FBookmark) {
        FBookmark = FDataSet.GetBookmark();
        const auto& campos = CamposDireitos();
        for (size_t i = 0; i < campos.size(); ++i)
            FFlags[i] = FDataSet.FieldByName(QLatin1String(campos[i])).Value();
    }
    FDataSet.Edit();
    for (const char* campo : CamposDireitos()) FDataSet.FieldByName(QLatin1String(campo)).SetAsString(Flag(Valor()));
    FDataSet.Post();
}

void TSetRowCommand::Desfazer() {
    if (!FBookmark) return;
    FDataSet.GotoBookmark(FBookmark);
    FDataSet.Edit();
    const auto& campos = CamposDireitos();
    for (size_t i = 0; i < campos.size(); ++i) FDataSet.FieldByName(QLatin1String(campos[i])).SetValue(FFlags[i]);
    FDataSet.Post();
}

void TSetRowCommand::Refazer() {
    if (!FBookmark) return;
    FDataSet.GotoBookmark(FBookmark);
    Executar();
}

void TSetColumnCommand::SetColumn(bool Valor) {
    PreservandoPosicao(FDataSet, [&] {
        FDataSet.First();
        while (!FDataSet.Eof()) {
            FDataSet.Edit();
            FDataSet.FieldByName(FCampo).SetAsString(Flag(Valor));
            FDataSet.Next();
        }
    });
}

void TSetAllToAllCommand::Executar() {
    if (FExecutado) return;
    PreservandoPosicao(FDataSet, [&] {
        FDataSet.First();
        while (!FDataSet.Eof()) {
            auto comando = NovoComandoLinha();
            comando->Executar();
            FFeitos.push_back(std::move(comando));
            FDataSet.Next();
        }
    });
    FExecutado = true;
}

void TSetAllToAllCommand::Desfazer() {
    if (!FExecutado) return;
    PreservandoPosicao(FDataSet, [&] {
        while (!FFeitos.empty()) {
            FFeitos.back()->Desfazer();
            FDesfeitos.push_back(std::move(FFeitos.back()));
            FFeitos.pop_back();
        }
    });
}

void TSetAllToAllCommand::Refazer() {
    if (!FExecutado || FDesfeitos.empty()) return;
    PreservandoPosicao(FDataSet, [&] {
        while (!FDesfeitos.empty()) {
            FDesfeitos.back()->Refazer();
            FFeitos.push_back(std::move(FDesfeitos.back()));
            FDesfeitos.pop_back();
        }
    });
}
