// The hub on a station of the demo database: the data module up, the
// administrator's rights applied to the actions, no news asked for, and the
// message boxes answered from the test. Screens opened by an action are
// top-level windows of their own, found by their object name.
#pragma once

#include "EstacaoDemo.h"

#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>

#include <QApplication>
#include <QWidget>

#include <memory>

class THubDemo : public TEstacaoDemo {
protected:
    THubDemo() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~THubDemo() override { FDm.reset(); }

    template <class T>
    static T* Aberta(const char* Nome) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(Nome)) return dynamic_cast<T*>(w);
        return nullptr;
    }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
};
