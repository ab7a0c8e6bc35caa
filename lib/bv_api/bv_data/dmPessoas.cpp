#include "dmPessoas.h"

#include "dmImageLists.h"

#include <uAppCoreLogger.h>

#include <QPixmap>

TPessoas::TPessoas(QObject* Owner, TDBContext Ctx) : TAddrBizObj(Owner, Ctx) {
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
}

TPessoas::~TPessoas() { qryDados.AfterOpen = nullptr; }

void TPessoas::SetRazaoSocial(const QString& Value) { SetTexto(QStringLiteral("ARazaoSocial"), Value); }
QString TPessoas::GetRazaoSocial() { return Texto(QStringLiteral("ARazaoSocial")); }
void TPessoas::SetFantasia(const QString& Value) { SetTexto(QStringLiteral("AFantasia"), Value); }
QString TPessoas::GetFantasia() { return Texto(QStringLiteral("AFantasia")); }
void TPessoas::SetApelido(const QString& Value) { SetTexto(QStringLiteral("AApelido"), Value); }
QString TPessoas::GetApelido() { return Texto(QStringLiteral("AApelido")); }
void TPessoas::SetTipo(const QString& Value) { SetTexto(QStringLiteral("ATipo"), Value); }
QString TPessoas::GetTipo() { return Texto(QStringLiteral("ATipo")); }
void TPessoas::SetCGC(const QString& Value) { SetTexto(QStringLiteral("ACGC"), Value); }
QString TPessoas::GetCGC() { return Texto(QStringLiteral("ACGC")); }
void TPessoas::SetCGF(const QString& Value) { SetTexto(QStringLiteral("ACGF"), Value); }
QString TPessoas::GetCGF() { return Texto(QStringLiteral("ACGF")); }
void TPessoas::SetCPF(const QString& Value) { SetTexto(QStringLiteral("ACPF"), Value); }
QString TPessoas::GetCPF() { return Texto(QStringLiteral("ACPF")); }
void TPessoas::SetRG(const QString& Value) { SetTexto(QStringLiteral("ARG"), Value); }
QString TPessoas::GetRG() { return Texto(QStringLiteral("ARG")); }
void TPessoas::SetObservacoes(const QString& Value) { SetTexto(QStringLiteral("Observacoes"), Value); }
QString TPessoas::GetObservacoes() { return Texto(QStringLiteral("Observacoes")); }
void TPessoas::SetCodBanco(const QString& Value) { SetTexto(QStringLiteral("ACodBanco"), Value); }
QString TPessoas::GetCodBanco() { return Texto(QStringLiteral("ACodBanco")); }
void TPessoas::SetAgencia(const QString& Value) { SetTexto(QStringLiteral("AAgencia"), Value); }
QString TPessoas::GetAgencia() { return Texto(QStringLiteral("AAgencia")); }
void TPessoas::SetConta(const QString& Value) { SetTexto(QStringLiteral("AConta"), Value); }
QString TPessoas::GetConta() { return Texto(QStringLiteral("AConta")); }

void TPessoas::CarregarFoto(QPixmap& Picture) {
    GetLogger()->Debug(QString::fromUtf8("Carregando foto do usuário..."));
    TField& Foto = FieldByName(QStringLiteral("GFoto"));
    if (Foto.IsNull()) {
        Picture =
            ImageLists && !ImageLists->imgSemFotoUsuario.isEmpty() ? ImageLists->imgSemFotoUsuario.at(0) : QPixmap();
    } else {
        Picture.loadFromData(Foto.AsBytes());
    }
    GetLogger()->Debug(QStringLiteral("Foto carregada com sucesso"));
}

void TPessoas::CarregarImagemDoCampo(const QString& Campo, QPixmap& Picture) {
    const TField& Imagem = FieldByName(Campo);
    Picture = QPixmap();
    if (!Imagem.IsNull()) Picture.loadFromData(Imagem.AsBytes());
}

void TPessoas::SetContato(const QString& Value) { SetTexto(QStringLiteral("AContato"), Value); }

void TPessoas::qryDadosAfterOpen(TDataSet& DataSet) {
    // The masks keep only the digits in the column.
    if (TField* Cgc = DataSet.FindField(QStringLiteral("ACGC")))
        Cgc->SetEditMask(QStringLiteral("99.999.999/9999-99;0;_"));
    if (TField* Cpf = DataSet.FindField(QStringLiteral("ACPF"))) Cpf->SetEditMask(QStringLiteral("999.999.999-99;0;_"));
}
