// What the 132-column dot-matrix reports share: the company's six-line page
// heading and the byte stream they grow (Windows-1252 text ended by CR LF,
// ESC/P sequences as they are).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>

// The border, the current company's name with its CNPJ and the present
// moment, its address, Titulo centred, the page number, the border again.
QStringList CabecalhoMatricialEmpresa(const QString& Titulo, int Pagina);

class TSaidaMatricial {
public:
    void Linha(const QString& Texto);
    void Controle(std::initializer_list<int> Bytes);
    QByteArray Bytes() const { return FBytes; }

private:
    QByteArray FBytes;
};
